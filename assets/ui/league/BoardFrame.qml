// What the boards under the competition screen's tabs share: a header strip that slides
// ("top"), a clipped list ("mask/list", rows in "mask/list/content") and a note for an empty
// list ("mask/nodata"). The board fills the competition screen's board area, below its tabs,
// and has no background of its own: the screen's shows through.
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root
    // Room above the header, in points of the 720-wide layout.
    property int hostTop: 0
    property alias header: headerSlot.data
    property alias noteKey: note.textKey
    property alias noteText: note.text
    property real rowSpacing: 10
    anchors.fill: parent

    Item {
        id: top
        objectName: "top"
        anchors { top: parent.top; topMargin: root.hostTop; left: parent.left; right: parent.right
                  leftMargin: Theme.margin; rightMargin: Theme.margin }
        height: 88
        Item {
            id: headerSlot
            anchors.fill: parent
        }
    }

    Item {
        objectName: "mask"
        anchors { top: top.bottom; topMargin: 12; bottom: parent.bottom
                  left: parent.left; right: parent.right; leftMargin: Theme.margin
                  rightMargin: Theme.margin }
        clip: true
        Flickable {
            objectName: "list"
            anchors.fill: parent
            contentWidth: width
            contentHeight: rows.height
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                objectName: "content"
                width: parent.width
                spacing: root.rowSpacing
            }
        }
        Label {
            id: note
            objectName: "nodata"
            anchors { top: parent.top; topMargin: 80; left: parent.left; right: parent.right
                      leftMargin: Theme.margin; rightMargin: Theme.margin }
            height: 120
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            fontSizeMode: Text.FixedSize
            color: Theme.textQuiet
            visible: false
        }
    }
}
