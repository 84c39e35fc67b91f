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

            // A trail of targets bending from the ball into the top corner of a goal, large
            // near the ball and smaller toward the net.
            Item {
                id: picture
                width: parent.width
                height: 230
                readonly property real goalW: 220
                readonly property real goalH: 92
                readonly property real goalX: (width - goalW) / 2 + 40
                readonly property real goalY: 16
                // The trail: a curve from the ball (bottom left) out to the side and up, into
                // the goal's far top corner.
                function at(u, axis) {
                    var p0 = axis === 0 ? 70 : 206
                    var c = axis === 0 ? -40 : 40
                    var p2 = axis === 0 ? goalX + goalW - 40 : goalY + 30
                    return (1 - u) * (1 - u) * p0 + 2 * (1 - u) * u * c + u * u * p2
                }
                Rectangle {
                    x: picture.goalX; y: picture.goalY
                    width: picture.goalW; height: picture.goalH
                    color: Qt.rgba(1, 1, 1, 0.06)
                }
                Repeater {
                    model: 7
                    Rectangle {
                        x: picture.goalX + (index + 1) * picture.goalW / 8
                        y: picture.goalY; width: 2; height: picture.goalH
                        color: Qt.rgba(1, 1, 1, 0.18)
                    }
                }
                Repeater {
                    model: 3
                    Rectangle {
                        x: picture.goalX; y: picture.goalY + (index + 1) * picture.goalH / 4
                        width: picture.goalW; height: 2
                        color: Qt.rgba(1, 1, 1, 0.18)
                    }
                }
                Rectangle {
                    x: picture.goalX - 6; y: picture.goalY - 6
                    width: picture.goalW + 12; height: 7; radius: 3; color: "white"
                }
                Rectangle {
                    x: picture.goalX - 6; y: picture.goalY - 6
                    width: 7; height: picture.goalH + 6; radius: 3; color: "white"
                }
                Rectangle {
                    x: picture.goalX + picture.goalW - 1; y: picture.goalY - 6
                    width: 7; height: picture.goalH + 6; radius: 3; color: "white"
                }
                Repeater {
                    model: 6
                    Icon {
                        readonly property real u: 0.16 + index * 0.15
                        width: 58 - 36 * u
                        height: width
                        x: picture.at(u, 0) - width / 2
                        y: picture.at(u, 1) - height / 2
                        source: "../../bulleye/1.svg"
                    }
                }
                Icon {
                    x: picture.at(0, 0) - 20; y: picture.at(0, 1) - 20; width: 40; height: 40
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
