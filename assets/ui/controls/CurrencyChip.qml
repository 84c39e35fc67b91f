// A balance in the top bar: coins, gems or energy with its icon and colour. Tapping it (or its
// plus) leads to where more can be had.
import QtQuick
import "../theme"

Pressable {
    id: root
    property string currency: "coins"   // "coins", "gems" or "energy"
    property alias amount: figure.text
    property bool showAdd: true
    readonly property color tint: currency === "gems" ? Theme.gems
                                 : currency === "energy" ? Theme.energy : Theme.coins
    implicitWidth: Math.max(120, 66 + figure.implicitWidth + (showAdd ? 62 : 22))
    implicitHeight: 64
    height: implicitHeight
    radius: height / 2
    scale: down ? 0.96 : 1

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.rgba(0, 0, 0, 0.35)
        border.width: 2
        border.color: Qt.rgba(root.tint.r, root.tint.g, root.tint.b, 0.45)
    }
    Icon {
        source: "../../icons/" + (root.currency === "gems" ? "gem"
                                : root.currency === "energy" ? "energy" : "coin") + ".svg"
        width: 52
        height: 52
        anchors { left: parent.left; leftMargin: 6; verticalCenter: parent.verticalCenter }
    }
    Label {
        id: figure
        objectName: "amountTxt"
        anchors {
            left: parent.left; leftMargin: 66
            right: add.visible ? add.left : parent.right; rightMargin: 12
            verticalCenter: parent.verticalCenter
        }
        height: parent.height
        font.pixelSize: Theme.sizeBody
        font.weight: Font.Black
        color: root.tint
    }
    Rectangle {
        id: add
        visible: root.showAdd
        width: 44
        height: 44
        radius: 22
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        color: root.tint
        Icon {
            anchors.centerIn: parent
            source: "../../icons/plus.svg"
            width: 24
            height: 24
        }
    }
}
