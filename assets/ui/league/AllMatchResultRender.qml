// One match of the round as a scoreboard line: home crest and name, both goals in dark boxes,
// the away name and crest; the player's own match is lit in the action colour.
import QtQuick
import "../controls"
import "../theme"

Item {
    width: parent ? parent.width : 632
    height: 84

    Rectangle {
        id: panel
        objectName: "Panel"
        property string uiKind: "Item"
        property bool mine: false
        width: parent.width
        height: parent.height
        radius: 16
        color: mine ? Theme.playerRow : Theme.cardRaised
        border.width: 2
        border.color: mine ? Theme.action : Qt.rgba(1, 1, 1, 0.06)

        Item {
            objectName: "info"
            anchors.fill: parent
            Side { objectName: "team1Icon"; home: true; anchors.left: parent.left }
            Label {
                text: "-"
                anchors.centerIn: parent
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
            }
            Side { objectName: "team2Icon"; home: false; anchors.right: parent.right }
        }
    }

    // One side: crest and name toward the edge, goals toward the middle.
    component Side: Item {
        id: side
        property bool home: true
        width: parent.width / 2 - 14
        height: parent.height
        Icon {
            id: crest
            objectName: "crest"
            width: 54
            height: 54
            anchors { verticalCenter: parent.verticalCenter
                      left: side.home ? parent.left : undefined; right: side.home ? undefined : parent.right
                      leftMargin: 12; rightMargin: 12 }
        }
        Rectangle {
            id: box
            width: 54
            height: 56
            radius: 10
            color: "#081428"
            anchors { verticalCenter: parent.verticalCenter
                      right: side.home ? parent.right : undefined; left: side.home ? undefined : parent.left }
            Label {
                objectName: "goalTxt"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
            }
        }
        Label {
            objectName: "nameTxt"
            textFormat: Text.PlainText
            anchors { verticalCenter: parent.verticalCenter
                      left: side.home ? crest.right : box.right; right: side.home ? box.left : crest.left
                      leftMargin: 10; rightMargin: 10 }
            height: parent.height
            horizontalAlignment: side.home ? Text.AlignLeft : Text.AlignRight
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
    }
}
