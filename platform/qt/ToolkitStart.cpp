// The toolkit's application object made from the program's command line, with a guard
// against the toolkit's abort when no platform can be opened, and the desktop identity.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Display.h"
#include "platform/Toolkit.h"
#include "platform/qt/Peers.h"

namespace {

struct ToolkitStart {
    int* argc = nullptr;
    char** argv = nullptr;
    void (*failed)(const std::string&) = nullptr;
    QtMessageHandler previous = nullptr;
};

struct DesktopIdentity {
    bool set = false;
    QString windowClass;
    QString desktopEntry;
    QByteArray iconSvg;
};

ToolkitStart& Start() {
    static ToolkitStart start;
    return start;
}

DesktopIdentity& Identity() {
    static DesktopIdentity identity;
    return identity;
}

std::string PlatformList() {
    std::vector<const char*> arguments(Start().argv, Start().argv + *Start().argc);
    const auto env = [](const char* name) -> const char* { return std::getenv(name); };
    std::string list;
    for (const std::string& platform : toolkit_platforms(arguments, env))
        list += (list.empty() ? "\"" : ", \"") + platform + "\"";
    return list.empty() ? "none" : list;
}

// Passes the toolkit's messages on while it starts; its fatal one, which would abort the
// process, becomes the program's own one line.
void StartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && Start().failed != nullptr)
        Start().failed("the toolkit could open none of the platforms " + PlatformList());
    if (Start().previous != nullptr) {
        Start().previous(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

QIcon IconFromSvg(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    QIcon icon;
    if (!renderer.isValid()) return icon;
    for (int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

void ApplyIdentity() {
    const DesktopIdentity& identity = Identity();
    if (!identity.set || QApplication::instance() == nullptr) return;
    QCoreApplication::setApplicationName(identity.windowClass);
    QGuiApplication::setDesktopFileName(identity.desktopEntry);
    QApplication::setWindowIcon(IconFromSvg(identity.iconSvg));
}

}  // namespace

void set_toolkit_arguments(int& argc, char** argv, void (*failed)(const std::string&)) {
    Start().argc = &argc;
    Start().argv = argv;
    Start().failed = failed;
}

void set_desktop_identity(const char* window_class, const char* desktop_entry,
                          std::string_view icon_svg) {
    DesktopIdentity& identity = Identity();
    identity.set = true;
    identity.windowClass = QString::fromUtf8(window_class);
    identity.desktopEntry = QString::fromUtf8(desktop_entry);
    identity.iconSvg = QByteArray(icon_svg.data(), static_cast<qsizetype>(icon_svg.size()));
    ApplyIdentity();
}

namespace platform {

QApplication* StartToolkit() {
    QApplication* application = nullptr;
    if (Start().argc != nullptr) {
        Start().previous = qInstallMessageHandler(StartMessages);
        application = new QApplication(*Start().argc, Start().argv);
        qInstallMessageHandler(Start().previous);
    } else {
        // No command line was handed over (as in tests): the toolkit starts without one.
        static int argc = 1;
        static char name[] = "application";
        static char* argv[] = {name, nullptr};
        application = new QApplication(argc, argv);
    }
    ApplyIdentity();
    return application;
}

}  // namespace platform
