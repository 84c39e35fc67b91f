// One tab: quiet text until checked, then bright with a green bar under it. Checking a tab
// unchecks its sibling tabs.
import QtQuick
import "../theme"

Pressable {
    id: root
    uiKind: "Toggle,Button"
    property alias text: label.text
    property bool checked: false
    signal toggled(bool checked)
    height: parent ? parent.height : Theme.minTarget
    width: parent && parent.children.length ? parent.width / parent.children.length : 200
    scale: 1

    onClicked: {
        if (checked) return
        for (var i = 0; i < parent.children.length; ++i) {
            var tab = parent.children[i]
            if (tab !== root && tab.checked) {
                tab.checked = false
                tab.toggled(false)
            }
        }
        checked = true
        toggled(true)
    }

    Label {
        id: label
        objectName: "Text"
        anchors.fill: parent
        anchors.bottomMargin: 6
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.sizeSmall
        font.weight: Font.Black
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 1
        color: root.checked ? Theme.text : Theme.textQuiet
    }
    Rectangle {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: parent.width * 0.7
        height: 7
        radius: 3
        color: Theme.action
        visible: root.checked
    }
}
