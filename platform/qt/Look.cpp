#include "platform/qt/Look.h"

#include <QApplication>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <memory>

namespace platform {

QColor PanelGrey() { return QColor(kPanelGrey.red, kPanelGrey.green, kPanelGrey.blue); }

bool IsPanelGrey(rgb_color color) {
    return color.red == kPanelGrey.red && color.green == kPanelGrey.green &&
           color.blue == kPanelGrey.blue;
}

namespace {

// The desktop's style, with the menu bar reachable from the keyboard: pressing and
// releasing Alt highlights "File", and the arrows and Enter open and choose its items.
class KeyboardMenuStyle : public QProxyStyle {
public:
    explicit KeyboardMenuStyle(const QString& base) : QProxyStyle(QStyleFactory::create(base)) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation) return 1;
        // Menu titles open with Alt and their first letter, but read as they are written,
        // without an underlined letter.
        if (hint == QStyle::SH_UnderlineShortcut) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Fusion is the toolkit's own choice where the desktop names no style (QT_STYLE_OVERRIDE or
// its platform theme), and its standard palette is the toolkit's where the desktop gives
// none.
bool DesktopNamesAStyle(const QString& chosen) {
    return chosen.compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0;
}

bool DesktopGivesAPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion == nullptr || QApplication::palette() != fusion->standardPalette();
}

// A desktop that asks for a dark scheme and gives no colours of its own (the GTK platform
// theme with a dark GTK theme) gets the toolkit's dark palette: its light text stays on its
// own dark panels, never on the light grey.
bool IsDark(const QPalette& palette) {
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

}  // namespace

void ApplyLook() {
    const QString chosen = QApplication::style()->name();
    const bool ownLook = !DesktopNamesAStyle(chosen) && !DesktopGivesAPalette();
    QApplication::setStyle(new KeyboardMenuStyle(chosen));
    if (!ownLook) return;
    QPalette palette = QApplication::style()->standardPalette();
    if (IsDark(palette)) return;
    palette.setColor(QPalette::Window, PanelGrey());
    palette.setColor(QPalette::Button, PanelGrey());
    QApplication::setPalette(palette);
}

}  // namespace platform
