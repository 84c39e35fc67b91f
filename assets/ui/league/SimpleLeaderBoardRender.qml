// One row of the short standings: a mark for a promotion or relegation place, the place, crest
// and name, then played, won, drawn, lost and points under the column names. The code gives the
// row its colour: the player's side stands out.
import QtQuick
import "../controls"
import "../theme"

Item {
    width: parent ? parent.width : 628
    // The list sets a smaller row on short screens.
    height: parent && parent.rowHeight !== undefined ? parent.rowHeight : 74

    Rectangle {
        id: panel
        objectName: "Panel"
        property string uiKind: "Image"
        property bool mine: false
        property int zone: 0  // 1 promotion, -1 relegation
        width: parent.width
        height: parent.height
        radius: 14
        color: "#033325"
        border.width: mine ? 3 : 0
        border.color: Theme.action

        Item {
            objectName: "info"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: figures.left }
            Rectangle {
                visible: panel.zone !== 0
                anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
                width: 6
                height: parent.height - 24
                radius: 3
                color: panel.zone > 0 ? Theme.action : Theme.lost
            }
            Label {
                id: order
                objectName: "orderTxt"
                x: 8
                width: 48
                height: parent.height
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.sizeBody
                font.weight: Font.Black
            }
            Icon {
                id: crest
                objectName: "crest"
                width: Math.min(48, panel.height - 10)
                height: width
                anchors { left: order.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
            }
            Label {
                objectName: "nameTxt"
                textFormat: Text.PlainText
                anchors { left: crest.right; leftMargin: 12; right: parent.right; rightMargin: 8 }
                height: parent.height
                font.pixelSize: Theme.sizeSmall
                font.weight: panel.mine ? Font.Black : Font.Bold
            }
        }
        Row {
            id: figures
            anchors { right: parent.right; rightMargin: 10 }
            height: parent.height
            Cell { objectName: "pTxt" }
            Cell { objectName: "wTxt" }
            Cell { objectName: "dTxt" }
            Cell { objectName: "lTxt" }
            Cell { objectName: "ptsTxt"; width: 76; font.weight: Font.Black; color: Theme.coins }
        }
    }

    component Cell: Label {
        width: 58
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.Bold
    }
}
