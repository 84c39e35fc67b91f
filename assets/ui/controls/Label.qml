// Body text in the theme's face. Long texts shrink a little, then elide, so nothing overlaps.
// textKey names a text of the language table; the game fills the label with it.
import QtQuick
import "../theme"

Text {
    property string textKey: ""
    color: Theme.text
    font.family: Theme.fontFamily
    font.pixelSize: Theme.sizeBody
    font.weight: Font.Medium
    elide: Text.ElideRight
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: Math.round(font.pixelSize * 0.7)
    verticalAlignment: Text.AlignVCenter
}
