// The contract card: the club on top (crest, name, stars, league and flag), the money, the
// targets of the season, and in a new career the field for the player's name above the
// signing button.
import QtQuick
import "../controls"
import "../theme"

Item {
    objectName: "ContractDetailView"
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
    }

    Item {
        objectName: "Panel"
        anchors.fill: parent

        Flickable {
            anchors { fill: parent; topMargin: 40; bottomMargin: Theme.margin }
            contentWidth: width
            contentHeight: scaler.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: scaler
                objectName: "Scaler"
                x: Theme.margin
                width: parent.width - 2 * Theme.margin
                spacing: Theme.gap

                Card {
                    objectName: "club"
                    raised: true
                    width: parent.width
                    height: 200
                    Icon {
                        objectName: "crest"
                        x: 28
                        anchors.verticalCenter: parent.verticalCenter
                        width: 140
                        height: 140
                    }
                    Column {
                        anchors { left: parent.left; leftMargin: 196; right: parent.right
                                  rightMargin: 24; verticalCenter: parent.verticalCenter }
                        spacing: 10
                        Title {
                            objectName: "name"
                            textFormat: Text.PlainText
                            width: parent.width
                            font.pixelSize: Theme.sizeHeading
                            minimumPixelSize: 22
                        }
                        Row {
                            objectName: "stars"
                            spacing: 4
                            Repeater {
                                model: 5
                                Icon {
                                    objectName: "s" + index
                                    width: 34
                                    height: 34
                                }
                            }
                        }
                        Row {
                            spacing: 10
                            Rectangle {
                                width: 44
                                height: 33
                                radius: 4
                                color: Qt.rgba(1, 1, 1, 0.18)
                                anchors.verticalCenter: parent.verticalCenter
                                Icon {
                                    objectName: "flag"
                                    anchors.fill: parent
                                    anchors.margins: 2
                                    fillMode: Image.Stretch
                                }
                            }
                            Label {
                                objectName: "league"
                                textFormat: Text.PlainText
                                width: scaler.width - 196 - 24 - 54
                                height: 36
                                color: Theme.textQuiet
                                font.pixelSize: Theme.sizeSmall
                            }
                        }
                    }
                }

                Card {
                    objectName: "fee"
                    width: parent.width
                    height: money.height + 2 * Theme.margin
                    Grid {
                        id: money
                        x: Theme.margin
                        y: Theme.margin
                        columns: 2
                        rowSpacing: 14
                        columnSpacing: Theme.gap
                        property real cell: (parent.width - 2 * Theme.margin - Theme.gap) / 2
                        Label { objectName: "salary"; width: money.cell; height: 44
                                color: Theme.coins; font.weight: Font.Bold }
                        Label { objectName: "transterFee"; width: money.cell; height: 44
                                color: Theme.coins; font.weight: Font.Bold }
                        Label { objectName: "goalFee"; width: money.cell; height: 40
                                color: Theme.textQuiet; font.pixelSize: Theme.sizeSmall }
                        Label { objectName: "assitFee"; width: money.cell; height: 40
                                color: Theme.textQuiet; font.pixelSize: Theme.sizeSmall }
                    }
                }

                Card {
                    objectName: "expection"
                    width: parent.width
                    height: targets.height + 2 * Theme.margin
                    Column {
                        id: targets
                        x: Theme.margin
                        y: Theme.margin
                        width: parent.width - 2 * Theme.margin
                        spacing: 8
                        Label { objectName: "seasonTargetsTxt"; textKey: "seasonTargets"; width: parent.width; height: 44
                                font.weight: Font.Black; font.capitalization: Font.AllUppercase }
                        Label { objectName: "teamOrder"; width: parent.width; height: 40 }
                        Label { objectName: "goalNum"; width: parent.width; height: 40 }
                        Label { objectName: "assistNum"; width: parent.width; height: 40 }
                        Label { objectName: "goalRatio"; width: parent.width; height: 40 }
                        Label { objectName: "passRatio"; width: parent.width; height: 40 }
                    }
                }

                Column {
                    objectName: "sign"
                    width: parent.width
                    spacing: 10
                    Label {
                        objectName: "yourNameTxt"
                        textKey: "yourName"
                        width: parent.width
                        height: 40
                        color: Theme.textQuiet
                        font.pixelSize: Theme.sizeSmall
                    }
                    TextField {
                        objectName: "InputField"
                        width: parent.width
                        placeholder: ""
                    }
                }

                Row {
                    objectName: "bottom"
                    width: parent.width
                    spacing: Theme.gap
                    IconButton {
                        objectName: "closeBtn"
                        icon: "back"
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    PrimaryButton {
                        objectName: "confirmBtn"
                        textKey: "signContract"
                        width: parent.width - Theme.minTarget - Theme.gap
                    }
                }
            }
        }
    }
}
