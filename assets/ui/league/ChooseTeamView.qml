// The club picker: a plain list of clubs by name.
import QtQuick

PickerFrame {
    objectName: "ChooseTeamView"
    titleKey: "pickTeamTitle"
    rowSpacing: 8
}
