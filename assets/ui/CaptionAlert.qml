// The dialog with a caption the caller gives ("Panel/Label") over its message.
import QtQuick
import "controls"

DialogFrame {
    objectName: "CaptionAlert"
    captionName: "Label"
}
