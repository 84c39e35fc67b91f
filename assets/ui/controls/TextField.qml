// A one-line text entry: the player's name, a team name. The outline lights up while typing.
import QtQuick
import "../theme"

Item {
    id: root
    property string uiKind: "InputField"
    property alias text: input.text
    property alias placeholder: hint.text
    property alias maxLength: input.maximumLength
    property alias color: input.color
    property alias inputItem: input
    // The field's fill; a form may turn it red for a missing entry.
    property color background: Qt.rgba(0, 0, 0, 0.3)
    signal textEdited(string text)
    signal editingFinished(string text)
    implicitWidth: 560
    implicitHeight: Theme.minTarget
    height: implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusButton
        color: root.background
        border.width: 3
        // A field marked in another colour (an empty name) shows it on its outline too.
        border.color: input.activeFocus ? Theme.action
                      : Qt.colorEqual(input.color, Theme.text) ? Theme.cardLine : input.color
    }
    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Theme.action
        selectedTextColor: Theme.textOnAction
        font.family: Theme.fontFamily
        font.pixelSize: Theme.sizeBody
        font.weight: Font.Bold
        clip: true
        onTextEdited: root.textEdited(text)
        onEditingFinished: root.editingFinished(text)
    }
    Label {
        id: hint
        anchors.fill: input
        visible: input.text.length === 0
        color: Theme.textQuiet
        font.weight: Font.Medium
    }
}
