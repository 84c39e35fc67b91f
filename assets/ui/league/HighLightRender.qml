// One replay of the highlights: the minute on a scoreboard tile, the outcome's icon and word,
// and a play mark; goals are lit green, misses red.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "HighLightRender"
    property int status: 0
    property bool playable: true
    readonly property color tint: status === 0 ? Theme.lost : status === 1 ? Theme.action : Theme.energy
    width: parent ? parent.width : 560
    height: Theme.rowHeight

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: Theme.card
        border.width: 2
        border.color: Qt.rgba(1, 1, 1, 0.08)
        Rectangle {
            width: 8
            height: parent.height - 24
            radius: 4
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            color: root.tint
        }
    }
    Rectangle {
        id: minute
        anchors { left: parent.left; leftMargin: 28; verticalCenter: parent.verticalCenter }
        width: 96
        height: 60
        radius: 12
        color: "#081428"
        Label {
            objectName: "timeTxt"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            color: Theme.coins
            font.pixelSize: Theme.sizeBody
            font.weight: Font.Black
        }
    }
    Icon {
        id: icon
        objectName: "icon"
        width: 52
        height: 52
        anchors { left: minute.right; leftMargin: 20; verticalCenter: parent.verticalCenter }
    }
    Label {
        objectName: "statusTxt"
        anchors { left: icon.right; leftMargin: 16; right: play.left; rightMargin: 12 }
        height: parent.height
        color: root.tint
        font.pixelSize: Theme.sizeBody
        font.weight: Font.Black
        font.capitalization: Font.AllUppercase
    }
    Rectangle {
        id: play
        visible: root.playable
        anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
        width: 56
        height: 56
        radius: 28
        color: Theme.cardRaised
        Label {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 3
            text: "\u25B6"
            color: Theme.text
            font.pixelSize: Theme.sizeSmall
        }
    }
}
