#pragma once
// While it lives, text laid out without a font of its own takes the given one. A line edit lays
// out its empty text in the application's font before it takes its parent's: built in this scope
// with the window's font, it loads no font the window never shows. Widgets built meanwhile keep
// the fonts they have; the application's font is put back as it was.

#include <QFont>

namespace Armalyx {

class TDefaultFontScope final {
public:
    explicit TDefaultFontScope(const QFont& font);
    ~TDefaultFontScope();

    TDefaultFontScope(const TDefaultFontScope&) = delete;
    TDefaultFontScope& operator=(const TDefaultFontScope&) = delete;
    TDefaultFontScope(TDefaultFontScope&&) = delete;
    TDefaultFontScope& operator=(TDefaultFontScope&&) = delete;

private:
    QFont m_previous;
};

} // namespace Armalyx
