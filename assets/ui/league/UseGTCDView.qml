// The last-minute offer over the match: a raised card with both crests and the score as a
// scoreboard (and the aggregate of a second leg), a countdown bar that turns from green to red
// as time runs out, and the two answers within reach of the thumb: take the shot for gems, or
// let the whistle go.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "UseGTCDView"
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent  // the match below takes no taps
        }
    }

    Card {
        id: panel
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom
                  bottomMargin: Math.max(Theme.margin, parent.height * 0.12) }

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
            y: Theme.margin
            width: parent.width - 2 * Theme.margin
            spacing: 22

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 14
                Icon {
                    source: "../../icons/ball.svg"
                    width: 52
                    height: 52
                    anchors.verticalCenter: parent.verticalCenter
                    RotationAnimation on rotation {
                        from: 0; to: 360; duration: 2400; loops: Animation.Infinite
                    }
                }
                Title {
                    objectName: "title"
                    textKey: "gtTitle"
                    width: Math.min(implicitWidth, body.width - 66)
                    font.pixelSize: Theme.sizeHeading + 2
                    color: Theme.coins
                }
            }
            Label {
                objectName: "desc"
                textKey: "gtDesc"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
            }

            // ---- the scoreboard
            Item {
                objectName: "score"
                width: parent.width
                height: aggBox.visible ? 212 : 168

                Side { objectName: "t1"; side: 1; x: 0 }
                Side { objectName: "t2"; side: 2; x: parent.width - width }
                Rectangle {
                    id: board
                    objectName: "board"
                    width: 200
                    height: 96
                    radius: 16
                    anchors.horizontalCenter: parent.horizontalCenter
                    color: "#081428"
                    border.width: 2
                    border.color: Qt.rgba(1, 1, 1, 0.12)
                    Label {
                        objectName: "team1ScoreTxt"
                        anchors { left: parent.left; right: colon.left }
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.sizeTitle + 8
                        font.weight: Font.Black
                    }
                    Label {
                        id: colon
                        anchors.centerIn: parent
                        text: ":"
                        color: Theme.coins
                        font.pixelSize: Theme.sizeTitle
                        font.weight: Font.Black
                    }
                    Label {
                        objectName: "team2ScroeTxt"
                        anchors { left: colon.right; right: parent.right }
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.sizeTitle + 8
                        font.weight: Font.Black
                    }
                }
                Rectangle {
                    id: aggBox
                    objectName: "aggBox"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: agg.width + 40
                    height: 44
                    radius: 22
                    color: Qt.rgba(1, 0.77, 0.19, 0.16)
                    border.width: 2
                    border.color: Theme.coins
                    Item {
                        id: agg
                        objectName: "agg"
                        anchors.centerIn: parent
                        width: aggLabel.implicitWidth
                        height: parent.height
                        Label {
                            id: aggLabel
                            objectName: "aggText"
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            color: Theme.coins
                            font.pixelSize: Theme.sizeSmall
                            font.weight: Font.Black
                        }
                    }
                }
            }

            // ---- the countdown
            ProgressBar {
                objectName: "bar"
                width: parent.width
                height: 22
                fill: value < 0.5 ? Theme.action : value < 0.8 ? Theme.coins : Theme.lost
            }

            Row {
                objectName: "btns"
                width: parent.width
                spacing: Theme.gap
                SecondaryButton {
                    objectName: "cancelBtn"
                    textKey: "gtCancel"
                    width: (parent.width - Theme.gap) * 0.4
                    height: Theme.buttonHeight
                }
                Pressable {
                    id: use
                    objectName: "useBtn"
                    width: (parent.width - Theme.gap) * 0.6
                    height: Theme.buttonHeight
                    Rectangle {
                        anchors.fill: parent
                        radius: use.radius
                        color: use.interactable ? Theme.action : Theme.disabled
                        Rectangle {
                            anchors { left: parent.left; right: parent.right; top: parent.top }
                            anchors.margins: parent.radius / 2
                            height: 3
                            color: Qt.rgba(1, 1, 1, 0.35)
                        }
                    }
                    Row {
                        anchors.centerIn: parent
                        spacing: 14
                        Label {
                            objectName: "Text"
                            textKey: "gtUse"
                            width: Math.min(implicitWidth, use.width - price.width - 54)
                            height: use.height
                            color: Theme.textOnAction
                            font.pixelSize: Theme.sizeBody + 2
                            font.weight: Font.Black
                            font.capitalization: Font.AllUppercase
                        }
                        Rectangle {
                            id: price
                            objectName: "price"
                            anchors.verticalCenter: parent.verticalCenter
                            width: priceRow.width + 24
                            height: 52
                            radius: 26
                            color: Qt.rgba(0.02, 0.13, 0.06, 0.55)
                            Row {
                                id: priceRow
                                anchors.centerIn: parent
                                spacing: 6
                                Icon {
                                    source: "../../icons/gem.svg"
                                    width: 36
                                    height: 36
                                    anchors.verticalCenter: parent.verticalCenter
                                }
                                Label {
                                    objectName: "gtTxt"
                                    width: implicitWidth
                                    height: 52
                                    color: Theme.gems
                                    font.pixelSize: Theme.sizeBody
                                    font.weight: Font.Black
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    component Side: Item {
        id: sideRoot
        property int side: 1
        width: (parent.width - 200) / 2 - 8
        height: 168
        Icon {
            objectName: "crest"
            width: 96
            height: 96
            anchors.horizontalCenter: parent.horizontalCenter
            fillMode: Image.PreserveAspectFit
        }
        Label {
            objectName: "team" + sideRoot.side + "NameTxt"
            textFormat: Text.PlainText
            y: 104
            width: parent.width
            height: 60
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
    }
}
