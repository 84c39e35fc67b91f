/*
 * Installs one handler for the whole process that sorts Qt's messages into the game's log by
 * severity and, for warnings, by whether a template caused them.
 */
#include "platform/app/QtMessages.hpp"

#include <QString>
#include <QtGlobal>

#include "base/log/Log.hpp"

namespace brv {
namespace {

bool fromTemplate(const QMessageLogContext& context, const QString& message) {
    QLatin1String category(context.category ? context.category : "");
    // The category alone does not settle it: the text is also searched for a source position such
    // as "Root.qml:12".
    return category.startsWith(QLatin1String("qml")) || category == QLatin1String("js") ||
           message.contains(QLatin1String(".qml:")) || message.startsWith(QLatin1String("QML "));
}

void toLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::string text = message.toStdString();
    switch (type) {
        case QtDebugMsg:  // the toolkit's chatter, not the game's
            break;
        case QtInfoMsg:
            log::info("Qt: {}", text);
            break;
        case QtWarningMsg:
            if (fromTemplate(context, message)) {
                log::error("template: {}", text);
            } else {
                log::warn("Qt: {}", text);
            }
            break;
        case QtCriticalMsg:
        // Qt aborts the program once the handler returns from a fatal message, so the log line has
        // to be written here.
        case QtFatalMsg:
            log::error("Qt: {}", text);
            break;
    }
}

}  // namespace

void QtMessages::routeToLog() { qInstallMessageHandler(toLog); }

}  // namespace brv
