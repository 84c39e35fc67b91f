// Asks before gems go on a goal attempt: the gems left afterwards, an explanation behind the
// info button, and confirm or close.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ConfirmUseGoalAttemptView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 620)
        height: body.implicitHeight + 2 * Theme.margin
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.gems
        }
        IconButton {
            objectName: "infoBtn"
            icon: "more"
            anchors { right: parent.right; top: parent.top; margins: 12 }
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 24

            Title {
                objectName: "Caption"
                textKey: "gtConfirmTitle"
                width: parent.width - 2 * 72
                anchors.horizontalCenter: parent.horizontalCenter
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.sizeHeading
            }
            Row {
                objectName: "gems"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                Icon {
                    source: "../../icons/gem.svg"
                    width: 72
                    height: 72
                }
                Label {
                    objectName: "numText"
                    width: implicitWidth
                    height: 72
                    color: Theme.gems
                    font.pixelSize: Theme.sizeTitle
                    font.weight: Font.Black
                }
            }
            Label {
                objectName: "descPart"
                textKey: "gtConfirmDesc"
                width: parent.width
                wrapMode: Text.Wrap
                fontSizeMode: Text.FixedSize
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }
            Row {
                objectName: "btns"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                SecondaryButton {
                    objectName: "cancelBtn"
                    textKey: "cancel"
                    width: (body.width - Theme.gap) / 2
                    height: Theme.buttonHeight
                }
                PrimaryButton {
                    objectName: "okBtn"
                    textKey: "ok"
                    width: (body.width - Theme.gap) / 2
                }
            }
        }
    }
}
