// A heading: heavy capitals, as on a scoreboard.
import QtQuick
import "../theme"

Label {
    font.pixelSize: Theme.sizeTitle
    font.weight: Font.Black
    font.capitalization: Font.AllUppercase
    font.letterSpacing: 1
}
