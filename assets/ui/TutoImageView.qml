// A picture lesson over the stopped kick scene: a dimmed pitch, a card with the picture of how
// a kick is made (t0) or, for a cancelled drag, of a drag that ends short of the edge, the
// lesson's text and one button back to the game. The game chooses the picture and the text.
import QtQuick
import "controls"
import "theme"

Item {
    id: root
    objectName: "TutoImageView"
    property int type: 0
    anchors.fill: parent
    z: 65

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
    }

    Card {
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 660)
        height: body.implicitHeight + 2 * Theme.margin
        anchors.centerIn: parent

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap * 1.5

            Title {
                objectName: "title"
                textKey: "imageTutoTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeTitle
            }
            Item {
                width: parent.width
                height: root.type === 0 ? width / 2 : 200
                Icon {
                    objectName: "t0"
                    anchors.fill: parent
                    source: Qt.resolvedUrl("../tuto/howToKick.svg")
                }
                Icon {
                    objectName: "t1"
                    visible: false
                    anchors.centerIn: parent
                    width: 160; height: 160
                    source: Qt.resolvedUrl("../tuto/finger1.svg")
                }
                Icon {
                    objectName: "t2"
                    visible: false
                    anchors.centerIn: parent
                    width: 160; height: 160
                    source: Qt.resolvedUrl("../tuto/finger2.svg")
                }
                // A cancelled drag: let go inside the pitch, not at its edge.
                Item {
                    visible: root.type === 1
                    anchors.fill: parent
                    Rectangle {
                        anchors.fill: parent
                        radius: Theme.radiusCard
                        color: "#2F8F46"
                    }
                    Rectangle {
                        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                        width: 40
                        radius: Theme.radiusCard
                        color: "#CCFF5A5F"
                    }
                    Rectangle {
                        x: parent.width * 0.35 - 16; y: 24; width: 32; height: 32; radius: 16
                        color: "white"; border.width: 3; border.color: "#0B1B33"
                    }
                    Rectangle {
                        x: parent.width * 0.35 - 5; y: 60; width: 10; height: 80; radius: 5
                        color: "white"; opacity: 0.85
                    }
                    Icon {
                        x: parent.width * 0.35 - 44 * 0.6; y: 140 - 12 * 0.6
                        width: 120 * 0.6; height: 170 * 0.6
                        source: Qt.resolvedUrl("../tuto/finger0.svg")
                    }
                }
            }
            Item {
                objectName: "middle"
                width: parent.width
                height: lessonText.implicitHeight
                Label {
                    id: lessonText
                    objectName: "Text"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideNone
                    fontSizeMode: Text.FixedSize
                    text: ""
                }
            }
            PrimaryButton {
                objectName: "closeBtn"
                textKey: "imageTutoOk"
                width: parent.width
            }
        }
    }
}
