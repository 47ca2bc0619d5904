import QtQuick
import QtTest
import Lirafon

TestCase {
    name: "Format"

    function test_formatters_reach_qml_in_milliseconds() {
        compare(Format.count(1234), "1\u202F234")
        compare(Format.fileSize(1536), "1,5 Ko")
        compare(Format.duration(75000), "1 min 15 s")
        compare(Format.clock(65000), "01:05")
        compare(Format.readingTime(42000), "42 s")
        compare(Format.estimatedSpeechMs(150, 1.0), 60000)
    }
}
