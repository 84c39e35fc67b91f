// One entry of a scorer or assister ranking: the place, a marker (the user's own is gold), the
// player's name over his team, and his count in a dark box. The user's row is lit green.
import QtQuick
import "../controls"
import "../theme"

Item {
    width: parent ? parent.width : 656
    height: 92

    Rectangle {
        objectName: "Panel"
        property string uiKind: "Item"
        property bool mine: false
        width: parent.width
        height: parent.height
        radius: 16
        color: mine ? Theme.playerRow : Theme.card
        border.width: 2
        border.color: mine ? Theme.action : Qt.rgba(1, 1, 1, 0.06)

        Label {
            objectName: "orderTxt"
            anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
            width: 64
            height: 44
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
        }
        Icon {
            id: marker
            objectName: "marker"
            anchors { left: parent.left; leftMargin: 78; verticalCenter: parent.verticalCenter }
            width: 52
            height: 52
        }
        Column {
            anchors { left: marker.right; leftMargin: 14; right: box.left; rightMargin: 14
                      verticalCenter: parent.verticalCenter }
            Label {
                objectName: "nameTxt"
                textFormat: Text.PlainText
                width: parent.width
                height: 38
                font.pixelSize: Theme.sizeSmall
                font.weight: Font.Bold
            }
            Label {
                objectName: "teamTxt"
                textFormat: Text.PlainText
                width: parent.width
                height: 30
                color: Theme.textQuiet
                font.pixelSize: Theme.sizeTiny
            }
        }
        Rectangle {
            id: box
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 84
            height: 60
            radius: 12
            color: "#081428"
            Label {
                objectName: "scoreTxt"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeHeading
                font.weight: Font.Black
            }
        }
    }
}
