// How the window shows on the desktop once start-up has set the program's identity: its
// class, its desktop entry and the icon drawn from the SVG built into the program.
#include "ui/desktop_identity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>
#include <fstream>
#include <sstream>

#include "platform/TestAccess.h"
#include "platform/Toolkit.h"
#include "window_harness.h"
#include "workspace.h"

using namespace sysdeck::test;
using sysdeck::SystemRecord;

namespace pt = platform::test;

TEST(DesktopIdentity, WindowCarriesTheClassTheEntryAndTheIconOfData) {
    // The program holds the very bytes of the installed icon.
    std::ifstream installed(std::string(SYSDECK_SOURCE_DIR) + "/data/" + DesktopEntry + ".svg",
                            std::ios::binary);
    std::ostringstream bytes;
    bytes << installed.rdbuf();
    ASSERT_FALSE(bytes.str().empty());
    EXPECT_EQ(std::string(AppIconSvg), bytes.str());

    Workspace workspace(std::vector<SystemRecord>{});
    set_desktop_identity(WindowClass, DesktopEntry, AppIconSvg);
    WindowUnderTest w;
    ASSERT_NE(w.window(), nullptr);

    EXPECT_EQ(QCoreApplication::applicationName(), QString("Sysdeck"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString("com.vantrel.Sysdeck"));
    const QIcon icon = pt::WidgetOf(w.window())->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (int side : {16, 32, 48, 256}) {
        const QImage image = icon.pixmap(side, side).toImage();
        ASSERT_EQ(image.size(), QSize(side, side)) << side;
        // A drawn tile: the corners stay clear, the middle is covered.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << side;
        EXPECT_EQ(qAlpha(image.pixel(side / 2, side / 2)), 255) << side;
    }
}
