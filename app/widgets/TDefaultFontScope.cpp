#include "TDefaultFontScope.h"

#include <QGuiApplication>

namespace Armalyx {

TDefaultFontScope::TDefaultFontScope(const QFont& font) : m_previous(QGuiApplication::font()) {
    QGuiApplication::setFont(font);
}

TDefaultFontScope::~TDefaultFontScope() {
    QGuiApplication::setFont(m_previous);
}

} // namespace Armalyx
