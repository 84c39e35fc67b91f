// A club in a picker: crest, name with its table place, five rating stars and the player level it
// asks for; a check mark while it is being confirmed.
import QtQuick
import "../controls"
import "../theme"

Pressable {
    id: root
    objectName: "TeamRenderWithStar"
    width: parent ? parent.width : 600
    height: 116
    radius: 14
    scale: 1

    Item {
        objectName: "Panel"
        anchors.fill: parent
        Rectangle {
            anchors.fill: parent
            radius: root.radius
            color: root.down ? Theme.playerRow : Theme.cardRaised
            border.width: 2
            border.color: Qt.rgba(1, 1, 1, 0.08)
        }
        Icon {
            id: crest
            objectName: "crest"
            anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
            width: 76
            height: 76
        }
        Label {
            objectName: "Text"
            textFormat: Text.PlainText
            anchors { left: crest.right; leftMargin: 16; right: selected.left; rightMargin: 8
                      top: parent.top; topMargin: 14 }
            height: 40
            font.weight: Font.Bold
        }
        Row {
            objectName: "stars"
            anchors { left: crest.right; leftMargin: 16; bottom: parent.bottom; bottomMargin: 16 }
            spacing: 2
            Repeater {
                model: 5
                Icon { objectName: "star" + index; width: 30; height: 30 }
            }
        }
        Label {
            objectName: "statusTxt"
            anchors { right: parent.right; rightMargin: 18; bottom: parent.bottom; bottomMargin: 14 }
            width: 220
            height: 34
            horizontalAlignment: Text.AlignRight
            font.pixelSize: Theme.sizeSmall
            font.weight: Font.Bold
        }
        Rectangle {
            id: selected
            objectName: "selected"
            property string uiKind: "Image"
            anchors { right: parent.right; rightMargin: 16; top: parent.top; topMargin: 14 }
            width: 40
            height: 40
            radius: 20
            color: Theme.action
            Icon {
                source: Qt.resolvedUrl("../../icons/check.svg")
                anchors.centerIn: parent
                width: 26
                height: 26
                color: Theme.textOnAction
            }
        }
    }
}
