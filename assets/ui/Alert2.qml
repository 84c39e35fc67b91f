// The plain-text dialog ("Panel/Panel/Text") whose button labels the caller may set.
import QtQuick
import "controls"
import "theme"

DialogFrame {
    objectName: "Alert2"

    Item {
        objectName: "Panel"
        width: parent.width
        height: plain.implicitHeight
        Label {
            id: plain
            objectName: "Text"
            width: parent.width
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            fontSizeMode: Text.FixedSize
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.sizeBody + 2
        }
    }
}
