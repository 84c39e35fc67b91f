// One team's season in a league or cup as a popup card: crest with the nation's flag, name and
// rating stars, the cup's ribbon with its trophy in a cup, nine figure tiles (played and place, points; won, drawn, lost; goals for,
// against and the difference), the team's leading scorer and assister, and the button that
// closes it.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "TeamInfoView"
    anchors.fill: parent
    z: 60  // over the screen that opened it and the top bar

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent  // the screens below take no taps
        }
    }

    Card {
        id: panel
        objectName: "Panel"
        property string uiKind: "Item"
        raised: true
        width: Math.min(parent.width - 2 * Theme.margin, 640)
        height: body.height + 2 * Theme.margin
        anchors.centerIn: parent
        readonly property real inner: width - 2 * Theme.margin

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top
                      leftMargin: parent.radius; rightMargin: parent.radius }
            height: 4
            radius: 2
            color: Theme.action
        }

        Column {
            id: body
            x: Theme.margin
            y: Theme.margin
            width: panel.inner
            spacing: 14

            Item {
                objectName: "top"
                width: parent.width
                height: 124
                Icon {
                    id: crest
                    objectName: "crest"
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    width: 112
                    height: 112
                }
                // The nation's flag as a badge on the crest's lower right corner.
                Item {
                    objectName: "flag"
                    x: crest.x + crest.width - 44
                    y: crest.y + crest.height - 34
                    width: 54
                    height: 36
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: -3
                        radius: 6
                        color: "#0B1B33"
                    }
                    Icon {
                        objectName: "icon"
                        anchors.fill: parent
                        fillMode: Image.Stretch
                    }
                }
                Title {
                    objectName: "nameTxt"
                    textFormat: Text.PlainText
                    anchors { left: crest.right; leftMargin: 28; right: parent.right; top: parent.top }
                    height: 72
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    fontSizeMode: Text.Fit
                    font.pixelSize: Theme.sizeHeading
                    minimumPixelSize: 20
                    lineHeight: 0.95
                }
                Row {
                    objectName: "stars"
                    anchors { left: crest.right; leftMargin: 28; bottom: parent.bottom; bottomMargin: 8 }
                    spacing: 4
                    Repeater {
                        model: 5
                        Icon { objectName: "star" + index; width: 36; height: 36 }
                    }
                }
            }

            Rectangle {
                objectName: "cup"
                property string uiKind: "Item"
                width: parent.width
                height: 56
                radius: 12
                color: Qt.rgba(1, 0.77, 0.19, 0.14)
                border.width: 2
                border.color: Theme.coins
                Icon {
                    id: trophy
                    objectName: "icon"
                    anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
                    width: 40
                    height: 40
                }
                Label {
                    objectName: "Text"
                    textFormat: Text.PlainText
                    anchors { fill: parent; leftMargin: 62; rightMargin: 62 }
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.coins
                    font.pixelSize: Theme.sizeSmall
                    font.weight: Font.Black
                    font.capitalization: Font.AllUppercase
                }
            }

            Column {
                objectName: "stats"
                width: parent.width
                spacing: 10
                Row {
                    spacing: 10
                    Row {
                        objectName: "r1"
                        spacing: 10
                        Tile { labelName: "r11" }
                        Tile { labelName: "r12" }
                    }
                    Tile { labelName: "r13"; lit: true }
                }
                Row {
                    spacing: 10
                    Tile { labelName: "r21"; tone: Theme.won }
                    Tile { labelName: "r22" }
                    Tile { labelName: "r23"; tone: Theme.lost }
                }
                Row {
                    spacing: 10
                    Tile { labelName: "r51" }
                    Tile { labelName: "r52" }
                    Tile { labelName: "r53" }
                }
            }

            Leader { objectName: "r3"; icon: "goal" }
            Leader { objectName: "r4"; icon: "assist" }

            Item {
                width: 1
                height: 6
            }
            PrimaryButton {
                objectName: "closeBtn"
                textKey: "ok"
                text: "OK"
                width: parent.width * 0.7
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    // One figure: its caption and value in one text, on a dark tile.
    component Tile: Rectangle {
        id: tile
        property string labelName
        property bool lit: false
        property color tone: Theme.text
        width: (panel.inner - 20) / 3
        height: 76
        radius: 12
        color: lit ? Theme.playerRow : "#102440"
        border.width: lit ? 2 : 0
        border.color: Theme.action
        Label {
            objectName: tile.labelName
            anchors { fill: parent; leftMargin: 10; rightMargin: 10 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            fontSizeMode: Text.Fit
            color: tile.tone
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
    }

    // The team's leading scorer or assister: a heading over the name, the count and the place.
    component Leader: Rectangle {
        id: leader
        property string icon
        width: body.width
        height: 112
        radius: 14
        color: Theme.card
        Icon {
            id: mark
            source: "../../icons/" + leader.icon + ".svg"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 52
            height: 52
        }
        Label {
            objectName: leader.objectName
            anchors { left: mark.right; leftMargin: 16; right: parent.right; rightMargin: 16
                      top: parent.top; topMargin: 10 }
            height: 32
            color: Theme.textQuiet
            font.pixelSize: Theme.sizeTiny
            font.weight: Font.Black
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 1
        }
        Label {
            objectName: leader.objectName + "1"
            textFormat: Text.PlainText
            anchors { left: mark.right; leftMargin: 16; right: figures.left; rightMargin: 12
                      bottom: parent.bottom; bottomMargin: 14 }
            height: 44
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Bold
        }
        Column {
            id: figures
            anchors { right: parent.right; rightMargin: 16; bottom: parent.bottom; bottomMargin: 10 }
            width: 170
            Label {
                objectName: leader.objectName + "2"
                width: parent.width
                height: 34
                horizontalAlignment: Text.AlignRight
                color: Theme.coins
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Black
            }
            Label {
                objectName: leader.objectName + "3"
                width: parent.width
                height: 30
                horizontalAlignment: Text.AlignRight
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny
                font.weight: Font.Bold
            }
        }
    }
}
