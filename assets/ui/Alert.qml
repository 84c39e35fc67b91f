// The message dialog: the game's message, OK and (when asked for) cancel.
import QtQuick
import "controls"

DialogFrame {
    objectName: "Alert"
}
