// A dialog's button on its own: the main action's look, at least a fingertip high.
import QtQuick
import "controls"

PrimaryButton {
    id: button
    objectName: "DialogButton"
    property alias label: button.text
    text: "OK"
}
