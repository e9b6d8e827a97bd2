// The toolkit's application object made from the program's command line, with a guard
// against the toolkit's abort when no platform can be opened, and the desktop identity;
// made once, with the look, by the first view or alert (EnsureToolkit).
#include "platform/qt/ToolkitStart.h"

#include <wayland-client.h>

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "platform/Display.h"
#include "platform/Toolkit.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/Language.h"
#include "platform/qt/Look.h"
#include "platform/qt/Units.h"

namespace {

// A message of the toolkit's, kept while it starts.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

struct ToolkitStart {
    int* argc = nullptr;
    char** argv = nullptr;
    void (*failed)(const std::string&) = nullptr;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
    // The command line the toolkit is made with, kept for its lifetime.
    std::vector<std::string> toolkitArguments;
    std::vector<char*> toolkitArgv;
    int toolkitArgc = 0;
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

std::vector<const char*> ProgramArguments() {
    return std::vector<const char*>(Start().argv, Start().argv + *Start().argc);
}

void PassOn(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (Start().previous != nullptr) {
        Start().previous(type, context, text);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }
}

// The toolkit's notice that it chose a runtime folder of its own because XDG_RUNTIME_DIR
// is not set (as on a start outside a desktop session): its choice serves, and the line,
// written on every start, tells the user nothing to act on.
bool IsRuntimeFolderNotice(const QString& text) {
    return text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

// The toolkit's messages once it has started: passed on, but for the runtime folder's notice.
void LaterMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && IsRuntimeFolderNotice(text)) return;
    PassOn(type, context, text);
}

// Holds the toolkit's messages while it starts. When it cannot start, its fatal message,
// which would abort the process, becomes the program's own one line, which says why in
// place of what was held; once started, the held messages are passed on.
void StartMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg && Start().failed != nullptr)
        Start().failed(missing_display(ProgramArguments()));
    if (type == QtFatalMsg) {
        PassOn(type, context, text);
        return;
    }
    Start().held.push_back(HeldMessage{type, QByteArray(context.file), QByteArray(context.function),
                                       QByteArray(context.category), context.line, text});
}

// The Wayland library's own complaints (it writes them to the error output by itself) are
// held with the toolkit's messages while the toolkit starts, and written as before later.
void HoldWaylandLog(const char* format, va_list arguments) {
    char line[512];
    std::vsnprintf(line, sizeof line, format, arguments);
    Start().held.push_back(
        HeldMessage{QtWarningMsg, {}, {}, {}, 0, QString::fromUtf8(line).trimmed()});
}

void WriteWaylandLog(const char* format, va_list arguments) {
    std::vfprintf(stderr, format, arguments);
}

// Passes on what the toolkit said while it started. When it started on another platform
// than the first it tried, its complaints about the platforms it could not open go: they
// were about the displays that it then did without.
void PassOnHeld(const std::string& first) {
    const bool fellBack = QGuiApplication::platformName().toStdString() != first;
    for (const HeldMessage& message : Start().held) {
        if (fellBack && (message.category.startsWith("qt.qpa") || message.category.isNull()))
            continue;
        if (message.type == QtWarningMsg && IsRuntimeFolderNotice(message.text)) continue;
        const QMessageLogContext context(
            message.file.isNull() ? nullptr : message.file.constData(), message.line,
            message.function.isNull() ? nullptr : message.function.constData(),
            message.category.isNull() ? nullptr : message.category.constData());
        PassOn(message.type, context, message.text);
    }
    Start().held.clear();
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
        ToolkitStart& start = Start();
        start.toolkitArguments = toolkit_arguments(ProgramArguments(), process_environment);
        start.toolkitArgv.clear();
        for (std::string& argument : start.toolkitArguments)
            start.toolkitArgv.push_back(argument.data());
        start.toolkitArgc = static_cast<int>(start.toolkitArgv.size());
        start.toolkitArgv.push_back(nullptr);
        start.previous = qInstallMessageHandler(StartMessages);
        wl_log_set_handler_client(HoldWaylandLog);
        application = new QApplication(start.toolkitArgc, start.toolkitArgv.data());
        wl_log_set_handler_client(WriteWaylandLog);
        qInstallMessageHandler(LaterMessages);
        const std::vector<std::string> platforms =
            toolkit_platforms(ProgramArguments(), process_environment);
        PassOnHeld(platforms.empty() ? std::string() : platforms.front());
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

namespace {

QApplication* gUnclaimed = nullptr;

}  // namespace

QApplication* ClaimApplication() {
    QApplication* application = gUnclaimed;
    gUnclaimed = nullptr;
    return application;
}

void EnsureToolkit() {
    static QCoreApplication* styledFor = nullptr;
    if (QApplication::instance() == nullptr) gUnclaimed = StartToolkit();
    if (styledFor == QApplication::instance()) return;
    styledFor = QApplication::instance();
    ApplyLook();
    // Windows close only through the looper's quit path, never because the last one went.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallAccessibility();
    ApplyLanguage();
    FollowToolkitFont();
}

}  // namespace platform
