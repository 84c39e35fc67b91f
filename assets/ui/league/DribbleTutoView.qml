// The dribble lesson over the first timing slider: the bar with its green zone and a finger
// held on the screen, how to hold and let go, the way on ("ok", or "retry" once it has been
// seen twice) and, from then on, a way to skip the rest of the introduction.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "DribbleTutoView"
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
                textKey: "dribbleTutoTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeTitle
            }
            // The bar filling up to the green zone while a finger is held on the screen.
            Item {
                width: parent.width
                height: 190
                Rectangle {
                    id: bar
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 20
                    width: Math.min(parent.width, 440)
                    height: 44
                    radius: 10
                    color: "#0B1B33"
                    border.width: 2
                    border.color: Qt.rgba(1, 1, 1, 0.18)
                    Rectangle {
                        x: 3; y: 3
                        height: parent.height - 6
                        width: 0
                        radius: 8
                        color: "#CCE8F1FF"
                        SequentialAnimation on width {
                            running: true
                            loops: Animation.Infinite
                            NumberAnimation { from: 0; to: (bar.width - 6) * 0.55; duration: 1400; easing.type: Easing.InQuad }
                            PauseAnimation { duration: 700 }
                        }
                    }
                    Rectangle {
                        x: parent.width * 0.48
                        y: -4
                        width: parent.width * 0.12
                        height: parent.height + 8
                        radius: 6
                        color: "#992ED573"
                        border.width: 3
                        border.color: Theme.won
                    }
                }
                Icon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.horizontalCenterOffset: 40
                    y: 80
                    width: 120 * 0.62
                    height: 170 * 0.62
                    source: Qt.resolvedUrl("../../tuto/finger2.svg")
                }
            }
            Label {
                objectName: "Text"
                textKey: "dribbleTuto"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideNone
                fontSizeMode: Text.FixedSize
            }
            Column {
                objectName: "btns"
                width: parent.width
                spacing: Theme.gap
                PrimaryButton {
                    objectName: "closeBtn"
                    textKey: "ok"
                    width: parent.width
                }
                SecondaryButton {
                    objectName: "skipButton"
                    textKey: "dribbleTutoSkip"
                    width: parent.width
                }
            }
        }
    }
}
