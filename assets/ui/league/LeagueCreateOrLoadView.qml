// An entry card of the career: continue the last career (its player, season and week under the
// caption), start a new one, or pick one of the saved careers; the close button goes back.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "LeagueCreateOrLoadView"
    anchors.fill: parent
    z: 50

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.y + body.implicitHeight + Theme.margin
        anchors.centerIn: parent

        IconButton {
            id: closeBtn
            objectName: "closeBtn"
            icon: "close"
            anchors { right: parent.right; top: parent.top; margins: 14 }
        }

        Column {
            id: body
            x: Theme.margin
            y: closeBtn.y + closeBtn.height + Theme.gap
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 1.5

            PrimaryButton {
                id: continueBtn
                objectName: "continueBtn"
                textKey: "continueCareer"
                width: parent.width
                height: Theme.buttonHeight + 36
                Label {
                    objectName: "infoTxt"
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom
                              leftMargin: 28; rightMargin: 28; bottomMargin: 8 }
                    height: 34
                    horizontalAlignment: Text.AlignHCenter
                    color: continueBtn.interactable ? Theme.textOnAction : Theme.textDisabled
                    font.pixelSize: Theme.sizeSmall
                }
            }
            SecondaryButton {
                objectName: "newBtn"
                textKey: "newCareer"
                width: parent.width
            }
            SecondaryButton {
                objectName: "loadBtn"
                textKey: "loadCareer"
                width: parent.width
            }
        }
    }
}
