// The group board of a cup: column names over the scrolling group tables, one card a group.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "CupGroupStageView"
    // Room left above the board for a screen's header: none inside the competition screen,
    // whose board area begins below its tabs.
    property int hostTop: 0
    anchors.fill: parent

    Item {
        objectName: "Panel"
        anchors.fill: parent
        anchors.topMargin: parent.hostTop

        // Column names, placed as the team rows' figures are.
        Item {
            id: title
            objectName: "title"
            anchors { left: parent.left; right: parent.right; top: parent.top
                      leftMargin: Theme.margin - 8; rightMargin: Theme.margin - 8 }
            height: 40
            Row {
                anchors { right: parent.right; rightMargin: 18 }
                height: parent.height
                Repeater {
                    model: ["colP", "colW", "colD", "colL", "colGF", "colGA", "colPts"]
                    Label {
                        required property string modelData
                        required property int index
                        objectName: modelData
                        textKey: modelData
                        width: index === 6 ? 54 : 42
                        height: 40
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeTiny
                        font.weight: Font.Black
                    }
                }
            }
        }

        Item {
            objectName: "mask"
            anchors { top: title.bottom; topMargin: 4; bottom: parent.bottom; left: parent.left
                      right: parent.right; leftMargin: Theme.margin - 8; rightMargin: Theme.margin - 8 }
            clip: true
            ScrollList {
                objectName: "list"
                anchors.fill: parent
                spacing: 14
            }
        }

        // A cup that is not played this year has no groups.
        Label {
            objectName: "emptyTxt"
            textKey: "cupNotRunning"
            visible: false
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.FixedSize
            color: Theme.textQuiet
        }
    }
}
