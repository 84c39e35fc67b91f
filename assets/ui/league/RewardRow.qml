// One line of the match result's rewards: its badge, what earned it, and the coins and
// experience it brings. The game builds a line only for a reward the match earned; the lines
// share the height their list gives each (its rowHeight).
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    id: row
    property string uiKind: "Item"
    property string badge: ""
    // Both figures start shown, so that they are mirrored as shown parts; the code hides the
    // one a line lacks.
    property bool coins: true
    property bool exp: true
    property alias descKey: desc.textKey
    width: parent ? parent.width : 600
    height: parent && parent.rowHeight !== undefined ? parent.rowHeight : 58
    radius: 16
    color: Theme.card
    border.width: 2
    border.color: Qt.rgba(1, 1, 1, 0.06)
    Icon {
        id: icon
        source: row.badge === "" ? "" : "../../rewards/" + row.badge + ".svg"
        width: Math.min(60, row.height - 8)
        height: width
        anchors { left: parent.left; leftMargin: 14; verticalCenter: parent.verticalCenter }
    }
    Label {
        id: desc
        objectName: "desc"
        textFormat: Text.PlainText
        anchors { left: icon.right; leftMargin: 14; right: figures.left; rightMargin: 10 }
        height: parent.height
        font.pixelSize: Math.min(Theme.sizeSmall + 2, row.height * 0.6)
        font.weight: Font.Bold
    }
    Row {
        id: figures
        anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
        spacing: 10
        // Each figure is shown by an unnamed holder: the code switches the named parts on
        // with their line, which would override a binding on the figure itself.
        Item {
            visible: row.coins
            width: coinFigure.width
            height: coinFigure.height
            Figure {
                id: coinFigure
                objectName: "coin"
                tint: Theme.coins
                picture: "../../icons/coin.svg"
            }
        }
        Item {
            visible: row.exp
            width: expFigure.width
            height: expFigure.height
            Figure {
                id: expFigure
                objectName: "exp"
                tint: Theme.action
                tag: "EXP"
            }
        }
    }

    // A number on a pill: "+" and the amount, with the coin or an EXP tag.
    component Figure: Rectangle {
        id: fig
        property string uiKind: "Item"
        property color tint: Theme.coins
        property string picture: ""
        property string tag: ""
        width: 128
        height: Math.min(48, row.height - 6)
        radius: height / 2
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)
        Icon {
            id: figIcon
            visible: fig.picture !== ""
            source: fig.picture
            width: fig.height - 10
            height: width
            anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
        }
        Label {
            visible: fig.tag !== ""
            text: fig.tag
            anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
            color: fig.tint
            font.pixelSize: Theme.sizeTiny - 4
            font.weight: Font.Black
        }
        Label {
            text: "+"
            anchors { right: figTxt.left; verticalCenter: parent.verticalCenter }
            color: fig.tint
            font.pixelSize: Math.min(Theme.sizeBody, fig.height * 0.8)
            font.weight: Font.Black
        }
        Label {
            id: figTxt
            objectName: "Text"
            text: "0"
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: Math.min(implicitWidth, 70)
            horizontalAlignment: Text.AlignRight
            color: fig.tint
            font.pixelSize: Math.min(Theme.sizeBody, fig.height * 0.8)
            font.weight: Font.Black
        }
    }
}
