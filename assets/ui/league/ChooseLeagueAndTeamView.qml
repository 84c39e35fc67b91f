// The league-and-club picker: every league of the career as a row that opens to its clubs.
import QtQuick

PickerFrame {
    objectName: "ChooseLeagueAndTeamView"
    titleKey: "pickClubTitle"
}
