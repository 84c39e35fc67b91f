// The title screen: the game's name under the floodlights and its main button.
// TODO: the career, challenge and academy entries come with the title screen's own issue; the
// button stays disabled until then.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "StartPageView"
    anchors.fill: parent

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -parent.height * 0.08
            width: parent.width - 2 * Theme.margin
            spacing: 20

            Icon {
                source: Qt.resolvedUrl("../icons/ball.svg")
                width: 168
                height: 168
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Title {
                objectName: "title"
                text: "Brevantis"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeDisplay + 24
                font.letterSpacing: 8
            }
            Rectangle {
                width: 160
                height: 8
                radius: 4
                color: Theme.action
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        PrimaryButton {
            objectName: "startBtn"
            textKey: "play"
            text: "Play"
            interactable: false
            width: Math.min(parent.width - 2 * Theme.margin, 520)
            anchors { bottom: parent.bottom; bottomMargin: Math.max(96, parent.height * 0.12)
                      horizontalCenter: parent.horizontalCenter }
        }
    }
}
