// A modal dialog: a dimmed screen that swallows every touch, and a raised card with a caption,
// a message (rich text) and its buttons. The names are the paths the dialogs' code looks up:
// "Panel/Caption", "Panel/Text", "Panel/btns/okBtn", "Panel/btns/cancelBtn".
import QtQuick
import "../theme"

Item {
    id: root
    property alias title: caption.text
    property alias text: message.text
    property alias okText: okButton.text
    property alias cancelText: cancelButton.text
    property bool showCancel: true
    property alias panel: panel
    default property alias content: extra.data
    anchors.fill: parent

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
        height: body.implicitHeight + 2 * Theme.margin
        anchors.centerIn: parent

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 28

            Title {
                id: caption
                objectName: "Caption"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading + 4
            }
            Text {
                id: message
                objectName: "Text"
                width: parent.width
                textFormat: Text.RichText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.text
                font.family: Theme.fontFamily
                font.pixelSize: Theme.sizeBody
                lineHeight: 1.2
            }
            Item {
                id: extra
                width: parent.width
                height: childrenRect.height
                visible: children.length > 0
            }
            Row {
                objectName: "btns"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                SecondaryButton {
                    id: cancelButton
                    objectName: "cancelBtn"
                    visible: root.showCancel
                    text: "Cancel"
                    width: (body.width - Theme.gap) / 2
                }
                PrimaryButton {
                    id: okButton
                    objectName: "okBtn"
                    text: "OK"
                    width: root.showCancel ? (body.width - Theme.gap) / 2 : body.width * 0.7
                }
            }
        }
    }
}
