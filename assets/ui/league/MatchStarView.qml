// Man of the match: a gold star over the card, the competition and round, both crests with the
// score, the player's name under the title and the experience he earns; one button goes on.
import QtQuick
import QtQuick.Shapes
import "../controls"
import "../theme"

Item {
    objectName: "MatchStarView"
    anchors.fill: parent

    Backdrop {
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent  // the screens below take no taps
    }

    Card {
        id: panel
        objectName: "Panel"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.implicitHeight + 2 * Theme.margin + 90
        anchors.centerIn: parent

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            anchors.leftMargin: parent.radius
            anchors.rightMargin: parent.radius
            height: 4
            radius: 2
            color: Theme.coins
        }
        Rectangle {
            id: medal
            width: 170
            height: 170
            radius: 85
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -85 }
            color: "#0C1E36"
            border.width: 6
            border.color: Theme.coins
            // The star in gold, drawn as a shape so it needs no tinting effect.
            Shape {
                id: star
                anchors.fill: parent
                anchors.margins: 30
                transformOrigin: Item.Center
                ShapePath {
                    fillColor: Theme.coins
                    strokeColor: "#0B1B33"
                    strokeWidth: 2
                    scale: Qt.size(star.width / 64, star.height / 64)
                    PathSvg {
                        path: "M32 4l8.2 17.6 19.3 2.3-14.2 13.2 3.8 19.1L32 46.7 14.9 56.2l3.8-19.1L4.5 23.9l19.3-2.3z"
                    }
                }
                SequentialAnimation on rotation {
                    loops: Animation.Infinite
                    NumberAnimation { from: -8; to: 8; duration: 900; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 8; to: -8; duration: 900; easing.type: Easing.InOutSine }
                }
            }
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin + 90
            width: parent.width - 2 * Theme.margin
            spacing: 22

            Title {
                objectName: "starTxt"
                textFormat: Text.PlainText
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                fontSizeMode: Text.FixedSize
                font.pixelSize: Theme.sizeHeading
                color: Theme.coins
            }
            Label {
                objectName: "matchTxt"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Bold
            }
            Item {
                objectName: "score"
                width: parent.width
                height: 170
                Icon { objectName: "crest1"; width: 96; height: 96; x: (board.x - width) / 2
                       fillMode: Image.PreserveAspectFit }
                Icon { objectName: "crest2"; width: 96; height: 96
                       x: board.x + board.width + (parent.width - board.x - board.width - width) / 2
                       fillMode: Image.PreserveAspectFit }
                Label {
                    objectName: "t1Txt"
                    textFormat: Text.PlainText
                    y: 104; width: board.x - 8; height: 60
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap; maximumLineCount: 2
                    font.pixelSize: Theme.sizeSmall; font.weight: Font.Bold
                }
                Label {
                    objectName: "t2Txt"
                    textFormat: Text.PlainText
                    x: board.x + board.width + 8
                    y: 104; width: parent.width - x; height: 60
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap; maximumLineCount: 2
                    font.pixelSize: Theme.sizeSmall; font.weight: Font.Bold
                }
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
                        objectName: "s1Txt"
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
                        objectName: "s2Txt"
                        anchors { left: colon.right; right: parent.right }
                        height: parent.height
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.sizeTitle + 8
                        font.weight: Font.Black
                    }
                }
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: expLabel.implicitWidth + 56
                height: 60
                radius: 30
                color: Qt.rgba(0.18, 0.84, 0.45, 0.16)
                border.width: 2
                border.color: Theme.action
                Label {
                    id: expLabel
                    objectName: "expTxt"
                    anchors.centerIn: parent
                    width: implicitWidth
                    color: Theme.action
                    font.pixelSize: Theme.sizeBody
                    font.weight: Font.Black
                }
            }
            PrimaryButton {
                objectName: "okBtn"
                textKey: "ok"
                text: "OK"
                width: parent.width * 0.7
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
