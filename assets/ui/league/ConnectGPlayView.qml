// The offer to sign in to the game services after a new career is saved: the services' picture
// large, what signing in gives, and sign in or not now at the thumb.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ConnectGPlayView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Item {
        id: panel
        objectName: "Panel"
        anchors.fill: parent
        readonly property bool compact: height < 1100

        Title {
            id: title
            objectName: "title"
            textKey: "gplay"
            text: "Achievements"
            anchors { top: parent.top; topMargin: panel.compact ? 120 : 200; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 72
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeTitle
            font.capitalization: Font.AllUppercase
        }
        PlatformBadge {
            objectName: "platform"
            disc: panel.compact ? 200 : 260
            anchors { top: title.bottom; topMargin: panel.compact ? 16 : 48 }
        }
        Label {
            objectName: "Text"
            textFormat: Text.PlainText
            anchors { top: title.bottom; topMargin: (panel.compact ? 16 : 48) + (panel.compact ? 230 : 290) + 40
                      left: parent.left; right: parent.right; leftMargin: Theme.margin + 16; rightMargin: Theme.margin + 16 }
            height: 200
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            font.pixelSize: Theme.sizeBody + 2
            color: Theme.text
        }
        Column {
            objectName: "btns"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: panel.compact ? 40 : 90 }
            spacing: Theme.gap
            PrimaryButton {
                objectName: "okBtn"
                textKey: "signIn"
                text: "Sign in"
                width: 520
            }
            SecondaryButton {
                objectName: "cancelBtn"
                textKey: "notNow"
                text: "Not now"
                width: 520
                height: Theme.buttonHeight
            }
        }
    }
}
