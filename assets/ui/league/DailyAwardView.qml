// The daily award: over the dimmed screen, a raised card with the gift box in a ring of light
// rays; the box bursts open in a flash and a spray of sparks, and the three lines of the award
// (coins, gems, the shoes and their matches) pop in where it stood. The main button closes;
// the video button below it offers the next award at once.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    objectName: "DailyAwardView"
    anchors.fill: parent
    z: 60
    readonly property bool compact: height < 1150

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
        }
    }

    Card {
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.height + 2 * Theme.margin + 12
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.gems
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 6
            width: parent.width - 2 * Theme.margin
            spacing: root.compact ? 10 : 16

            Title {
                objectName: "titleTxt"
                textKey: "dailyAward"
                width: parent.width
                height: 52
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading + 4
            }

            // The gift box scene, and the award's lines that take its place when it bursts.
            Item {
                id: stage
                width: parent.width
                height: Math.max(gift.height, rows.height)
                Item {
                    id: gift
                    objectName: "gift"
                    property string uiKind: "Item"
                    width: parent.width
                    height: root.compact ? 210 : 290
                    anchors.centerIn: parent

                    // Light rays turning slowly behind the box.
                    Item {
                        id: rays
                        objectName: "lightImg"
                        property string uiKind: "Item"
                        anchors.centerIn: parent
                        width: gift.height * 1.15
                        height: width
                        RotationAnimation on rotation {
                            from: 0; to: 360; duration: 14000; loops: Animation.Infinite
                        }
                        Repeater {
                            model: 12
                            Rectangle {
                                x: rays.width / 2 - width / 2
                                y: 0
                                width: 26
                                height: rays.height / 2
                                radius: 13
                                transformOrigin: Item.Bottom
                                rotation: index * 30
                                gradient: Gradient {
                                    GradientStop { position: 0; color: Qt.rgba(1, 0.77, 0.19, 0) }
                                    GradientStop { position: 1; color: Qt.rgba(1, 0.77, 0.19, 0.35) }
                                }
                            }
                        }
                    }
                    // The glow that floods the scene as the box opens.
                    Rectangle {
                        objectName: "bg"
                        property string uiKind: "Image"
                        anchors.centerIn: parent
                        width: gift.height * 0.95
                        height: width
                        radius: width / 2
                        color: "white"
                        opacity: 0
                    }
                    Icon {
                        objectName: "awardIcon"
                        source: "../../icons/gift.svg"
                        anchors.centerIn: parent
                        width: gift.height * 0.6
                        height: width
                    }
                    // Sparks thrown out when the box opens.
                    Item {
                        id: sparks
                        objectName: "particle"
                        property string uiKind: "Item"
                        property real spread: 0
                        property real glow: 0
                        anchors.centerIn: parent
                        width: 1
                        height: 1
                        function play() { burst.restart() }
                        Repeater {
                            model: 16
                            Rectangle {
                                property real angle: index * 22.5 * Math.PI / 180
                                width: index % 3 ? 14 : 20
                                height: width
                                radius: index % 2 ? width / 2 : 3
                                rotation: index * 17
                                color: [Theme.coins, Theme.gems, Theme.action, Theme.energy][index % 4]
                                opacity: sparks.glow
                                x: Math.cos(angle) * sparks.spread * (index % 2 ? 1 : 0.7) - width / 2
                                y: Math.sin(angle) * sparks.spread * (index % 2 ? 1 : 0.7) - height / 2
                            }
                        }
                        ParallelAnimation {
                            id: burst
                            NumberAnimation { target: sparks; property: "spread"; from: 0
                                              to: gift.height * 0.55; duration: 700
                                              easing.type: Easing.OutCubic }
                            SequentialAnimation {
                                PropertyAction { target: sparks; property: "glow"; value: 1 }
                                PauseAnimation { duration: 450 }
                                NumberAnimation { target: sparks; property: "glow"; to: 0; duration: 450 }
                            }
                        }
                    }
                }

                // The award's lines, held back until the box opens.
                Item {
                    width: parent.width
                    height: rows.height
                    anchors.centerIn: parent
                    Column {
                        id: rows
                        objectName: "rows"
                        property string uiKind: "Item"
                        width: parent.width
                        spacing: 12
                        AwardLine { objectName: "coinRender"; picture: "../../icons/coin.svg"; tint: Theme.coins }
                        AwardLine { objectName: "gemRender"; picture: "../../icons/gem.svg"; tint: Theme.gems }
                        AwardLine { objectName: "itemRender"; tint: Theme.action }
                    }
                    // The curtain over the lines: the box itself hides them until it bursts.
                    Item {
                        objectName: "mask"
                        property string uiKind: "Item"
                        anchors.fill: rows
                    }
                }
            }

            Item { width: 1; height: root.compact ? 2 : 8 }

            PrimaryButton {
                objectName: "closeBtn"
                textKey: "ok"
                width: parent.width * 0.8
                anchors.horizontalCenter: parent.horizontalCenter
            }
            // A video pays the next award at once; the game hides it when none is ready.
            SecondaryButton {
                objectName: "adBtn"
                width: parent.width * 0.9
                height: Theme.buttonHeight - 12
                anchors.horizontalCenter: parent.horizontalCenter
                Row {
                    anchors.centerIn: parent
                    spacing: 14
                    Icon {
                        source: "../../rewards/video.svg"
                        width: 52
                        height: 52
                        anchors.verticalCenter: parent.verticalCenter
                        grey: !parent.parent.interactable
                    }
                    Label {
                        textKey: "dailyAwardVideo"
                        width: Math.min(implicitWidth, body.width * 0.9 - 120)
                        height: 52
                        color: Theme.text
                        font.pixelSize: Theme.sizeSmall
                        font.weight: Font.Bold
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }
        }
    }

    // One line of the award: its picture and its text on a pill that pops in.
    component AwardLine: Item {
        id: line
        property url picture
        property color tint: Theme.action
        width: parent.width
        height: root.compact ? 68 : 80
        Rectangle {
            objectName: "Panel"
            property string uiKind: "Item"
            width: parent.width
            height: parent.height
            opacity: 0  // until the box bursts
            radius: height / 2
            color: Theme.card
            border.width: 2
            border.color: Qt.rgba(line.tint.r, line.tint.g, line.tint.b, 0.5)
            Icon {
                objectName: "icon"
                asynchronous: true  // the line is hidden until the box bursts
                source: line.picture
                width: parent.height - 16
                height: width
                anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
            }
            Label {
                objectName: "Text"
                anchors { left: parent.left; leftMargin: parent.height + 14; right: parent.right
                          rightMargin: 24; verticalCenter: parent.verticalCenter }
                height: parent.height
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
                font.capitalization: Font.AllUppercase
            }
        }
    }
}
