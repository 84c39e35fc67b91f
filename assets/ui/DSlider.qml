// The dribble's timing slider: a bar over the user's player whose fill grows while a finger is
// held, and the good zone to let go in, gold until the fill's tip enters it and green inside.
// A glow rings the panel while the finger is down; on the lesson level a hint shows a finger
// pressing, then lifting once the tip is in the zone. The game places the panel, the zone and
// its width, and fills the bar; nothing here takes a tap.
import QtQuick
import "controls"
import "theme"

Item {
    objectName: "DSlider"
    anchors.fill: parent
    z: 25

    Item {
        id: panel
        objectName: "Panel"
        anchors.horizontalCenter: parent.horizontalCenter
        // Centred on the bottom edge; the game raises it over the player.
        y: parent.height - height / 2
        width: 520
        height: 112

        // ---- the glow of a held finger
        Rectangle {
            objectName: "aniObj"
            anchors.fill: card
            anchors.margins: -10
            radius: card.radius + 10
            color: "transparent"
            border.width: 6
            border.color: Theme.energy
            SequentialAnimation on opacity {
                running: true
                loops: Animation.Infinite
                NumberAnimation { from: 0.9; to: 0.3; duration: 260 }
                NumberAnimation { from: 0.3; to: 0.9; duration: 260 }
            }
        }
        Rectangle {
            id: card
            anchors.fill: parent
            radius: Theme.radiusCard
            color: "#E617304F"
            border.width: 2
            border.color: Theme.cardLine
        }

        Item {
            id: bar
            objectName: "slider"
            property string uiKind: "Slider"
            property real value: 0
            readonly property real shown: Math.max(0, Math.min(1, value))
            anchors.centerIn: parent
            width: 440
            height: 44

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: "#0B1B33"
                border.width: 2
                border.color: Qt.rgba(1, 1, 1, 0.18)
            }
            Rectangle {
                x: 3
                y: 3
                height: parent.height - 6
                width: Math.max(0, (parent.width - 6) * bar.shown)
                radius: 8
                color: "#CCE8F1FF"
            }
            // Full width, centred on the start mark: the game scales it to the zone's share
            // and moves it along the bar.
            Rectangle {
                objectName: "goodZone"
                x: -width / 2
                y: -4
                width: parent.width
                height: parent.height + 8
                color: Theme.coins
                opacity: 0.85
            }
            Rectangle {
                objectName: "tip"
                x: bar.width * bar.shown - width / 2
                y: -12
                width: 10
                height: parent.height + 24
                radius: 5
                color: Theme.text
                border.width: 2
                border.color: "#0B1B33"
            }
            Item { objectName: "startP"; x: 0; y: parent.height / 2 }
            Item { objectName: "endP"; x: parent.width; y: parent.height / 2 }
        }

        // ---- the lesson's hint: a finger pressing until the tip is in the zone, then lifting
        Item {
            id: tuto
            objectName: "tuto"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: Theme.gap
            width: parent.width
            height: 150
            property bool lifting: false
            function release() { lifting = true }

            Rectangle {
                id: touch
                anchors.horizontalCenter: parent.horizontalCenter
                y: 0
                width: 64
                height: 64
                radius: 32
                color: "transparent"
                border.width: 6
                border.color: tuto.lifting ? Theme.won : Theme.text
                SequentialAnimation on scale {
                    running: true
                    loops: Animation.Infinite
                    NumberAnimation { from: 1.0; to: tuto.lifting ? 1.5 : 0.7; duration: 420 }
                    NumberAnimation { from: tuto.lifting ? 1.5 : 0.7; to: 1.0; duration: 420 }
                }
                Rectangle {
                    anchors.centerIn: parent
                    width: 26
                    height: 26
                    radius: 13
                    color: tuto.lifting ? Theme.won : Theme.text
                    visible: !tuto.lifting
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: Math.min(parent.width, hint.implicitWidth + 56)
                height: 64
                radius: 32
                color: "#E60B1B33"
                Label {
                    id: hint
                    objectName: "text"
                    anchors.centerIn: parent
                    width: Math.min(implicitWidth, panel.width - 56)
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.Bold
                    color: tuto.lifting ? Theme.won : Theme.text
                }
            }
        }
    }
}
