// The result of a challenge page: its title in the result's colour, the stars it won, and the
// ways on. The game shows or hides the stars and the next and share buttons.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "NextLevelView"
    anchors.fill: parent
    z: 60

    Rectangle {
        objectName: "viewBG"
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: column.implicitHeight + 2 * Theme.margin
        anchors.centerIn: parent

        Column {
            id: column
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 2

            Label {
                objectName: "Text"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                font.pixelSize: Theme.sizeTitle
                font.weight: Font.Black
                text: ""
            }
            Row {
                objectName: "stars"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Repeater {
                    model: 3
                    Item {
                        width: 96; height: 96
                        Icon {
                            objectName: "star" + (index + 1)
                            anchors.fill: parent
                            source: Qt.resolvedUrl("../icons/star.svg")
                        }
                        Rectangle {
                            objectName: "starParticle" + (index + 1)
                            anchors.centerIn: parent
                            width: 120; height: 120; radius: 60
                            color: "transparent"
                            border.width: 4; border.color: Theme.coins
                            visible: false
                        }
                    }
                }
            }
            Column {
                objectName: "btns"
                width: parent.width
                spacing: Theme.gap
                PrimaryButton { objectName: "replayBtn"; width: parent.width; textKey: "challengeReplay" }
                PrimaryButton { objectName: "nextBtn"; width: parent.width; textKey: "challengeNext" }
                SecondaryButton { objectName: "shareBtn"; width: parent.width; textKey: "challengeShare" }
                SecondaryButton { objectName: "menuBtn"; width: parent.width; textKey: "challengeMenu" }
            }
        }
    }
}
