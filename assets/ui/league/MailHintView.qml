// Before a match, while mails wait unread: read them first, or play on.
import QtQuick
import "../controls"

DialogFrame {
    objectName: "MailHintView"
}
