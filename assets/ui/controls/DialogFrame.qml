// A modal dialog: a dimmed screen that swallows every touch, and a raised card with a caption,
// a message (rich text) and its buttons. The names are the paths the dialogs' code looks up:
// "Panel/Caption" (or captionName), "Panel/Text", "Panel/btns/okBtn", "Panel/btns/cancelBtn".
// The game hides the cancel button of a dialog without one; OK then takes the middle.
import QtQuick
import "../theme"

Item {
    id: root
    property alias title: caption.text
    property alias text: message.text
    property alias okText: okButton.text
    property alias cancelText: cancelButton.text
    property string captionName: "Caption"
    property alias panel: panel
    default property alias content: extra.data
    anchors.fill: parent
    z: 70  // over the screens and the top bar, whose taps wait while a dialog asks

    Rectangle {
        objectName: "viewBG"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        id: panel
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin + 8
        anchors.centerIn: parent

        // The floodlit top edge of the card.
        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }

        // Named parts are never hidden by a binding (the game owns their visibility): an empty
        // caption or message takes no room instead.
        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin

            Item {
                width: parent.width
                height: caption.text === "" ? 0 : caption.implicitHeight
                Title {
                    id: caption
                    objectName: root.captionName
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeHeading + 4
                }
            }
            Item {
                width: 1
                height: caption.text === "" ? 0 : 28
            }
            Item {
                width: parent.width
                height: message.text === "" ? 0 : message.implicitHeight
                Text {
                    id: message
                    objectName: "Text"
                    width: parent.width
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.text
                    font.family: Theme.fontFamily
                    font.pixelSize: Theme.sizeBody + 2
                    font.weight: Font.Medium
                    lineHeight: 1.2
                }
            }
            Item {
                id: extra
                width: parent.width
                height: childrenRect.height
            }
            Item {
                width: 1
                height: 36
            }
            Row {
                objectName: "btns"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                SecondaryButton {
                    id: cancelButton
                    objectName: "cancelBtn"
                    textKey: "cancel"
                    text: "Cancel"
                    width: (body.width - Theme.gap) / 2
                    height: Theme.buttonHeight
                }
                PrimaryButton {
                    id: okButton
                    objectName: "okBtn"
                    textKey: "ok"
                    text: "OK"
                    width: cancelButton.visible ? (body.width - Theme.gap) / 2 : body.width * 0.7
                }
            }
        }
    }
}
