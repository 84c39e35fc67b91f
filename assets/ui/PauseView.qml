// The pause screen over the stopped kick scene: a dimmed pitch, a card with the title and the
// ways on, the way back into the attempt first and brightest.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "PauseView"
    anchors.fill: parent
    z: 60

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent  // the scene below takes no taps
        }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 600)
        height: body.implicitHeight + 2 * Theme.margin + 8
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.action
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap + 4

            Icon {
                source: "../../icons/pause.svg"
                width: 72
                height: 72
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Title {
                objectName: "title"
                textKey: "pauseTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeTitle
            }
            Item { width: 1; height: 8 }

            Column {
                objectName: "btns"
                width: parent.width
                spacing: Theme.gap
                PrimaryButton {
                    objectName: "resumeBtn"
                    textKey: "pauseResume"
                    width: parent.width
                }
                SecondaryButton {
                    objectName: "replayBtn"
                    textKey: "pauseRestart"
                    width: parent.width
                }
                SecondaryButton {
                    objectName: "skipBtn"
                    textKey: "pauseSkipTuto"
                    width: parent.width
                }
                SecondaryButton {
                    objectName: "menuBtn"
                    textKey: "pauseMainMenu"
                    width: parent.width
                }
            }
        }
    }
}
