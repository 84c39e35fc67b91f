// The award kick explained before its first trail: over the stopped kick scene, a card with a
// curve of targets shrinking toward a goal, the title, how it scores and the one way on.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "BullEyeIntroView"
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
        id: card
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 620)
        height: body.implicitHeight + 2 * Theme.margin + 8
        anchors.centerIn: parent
        NumberAnimation on scale { from: 0.7; to: 1; duration: 260; easing.type: Easing.OutBack }

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.coins
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 8
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap + 4

            // A trail of targets curving up from the ball into the top corner of a goal.
            Item {
                id: picture
                width: parent.width
                height: 220
                readonly property real goalX: width - 190
                Rectangle {
                    x: picture.goalX; y: 24; width: 170; height: 86
                    color: "transparent"
                    border.width: 6; border.color: "white"
                    radius: 3
                    Rectangle {
                        anchors.bottom: parent.bottom
                        anchors.left: parent.left; anchors.right: parent.right
                        anchors.margins: -6
                        height: 6; color: parent.color
                    }
                }
                Repeater {
                    model: 7
                    Icon {
                        readonly property real u: (index + 1) / 8
                        // The same curve the trail follows: out to the side and up, then in.
                        readonly property real bx: 40 + (picture.goalX + 110 - 40) * (3 * Math.pow(1 - u, 2) * u * 1.33 + 3 * (1 - u) * u * u + u * u * u)
                        readonly property real by: 200 - 150 * (3 * Math.pow(1 - u, 2) * u * 2.25 + 3 * (1 - u) * u * u + u * u * u)
                        width: 26 + 40 * (1 - u)
                        height: width
                        x: bx - width / 2
                        y: by - height / 2
                        source: "../../bulleye/1.svg"
                    }
                }
                Icon {
                    x: 18; y: 176; width: 44; height: 44
                    source: "../../icons/ball.svg"
                }
            }
            Title {
                objectName: "title"
                textKey: "bullEyeAwardTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeTitle
                color: Theme.coins
            }
            Label {
                objectName: "txt"
                textKey: "bullEyeAwardIntro"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideNone
                fontSizeMode: Text.FixedSize
            }
            Item { width: 1; height: 4 }
            PrimaryButton {
                objectName: "okBtn"
                textKey: "bullEyeAwardGo"
                width: parent.width
            }
        }
    }
}
