#include "completion/weight_scale.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>

#include "completion/serial_ports.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

const QByteArray kWeightRequest("W\r");

// The scale answers within this long, or not at all.
constexpr int kAnswerWaitMs = 100;
// The reading is in the answer's characters 2 to 8: once those have come, the
// rest of the answer (units, status) does not matter.
constexpr int kReadingEnd = 8;
constexpr int kWriteTimeoutMs = 2000;

// The number at the start of the reading: blanks, tabs and line feeds do not
// count, a point is the decimal point, and no number at all is 0.
double ReadingValue(const QString& reading) {
    QString compact = reading;
    compact.remove(QRegularExpression(QStringLiteral("[ \\t\\n]")));
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = number.match(compact);
    return m.hasMatch() ? m.captured(0).toDouble() : 0.0;
}

void DropMissingScale() { DropMissingSerialDevice("Weight Scale", "T2.TWSP", ScalePort, "ScalePORT"); }

enum class Exchange { Answered, Failed };

// Sends the request and collects what the scale answers in time into `answer`.
// Failed when the port cannot be opened, written or read; silence is no
// failure.
Exchange AskScale(QByteArray& answer) {
    QSerialPort port;
    if (!OpenSerialPort(port, ScalePort, QIODevice::ReadWrite)) return Exchange::Failed;
    // What a scale sent while nobody listened is no answer to this request.
    port.clear(QSerialPort::Input);
    if (port.write(kWeightRequest) != kWeightRequest.size() || !port.waitForBytesWritten(kWriteTimeoutMs))
        return Exchange::Failed;
    QElapsedTimer clock;
    clock.start();
    // Waited for without running events: nothing else can reach the port
    // while a weighing holds it.
    for (;;) {
        answer += port.read(kReadingEnd - answer.size());
        if (answer.size() >= kReadingEnd) break;
        const qint64 left = kAnswerWaitMs - clock.elapsed();
        if (left <= 0) break;
        if (!port.waitForReadyRead(int(left))) {
            if (port.error() != QSerialPort::TimeoutError) return Exchange::Failed;
            break;
        }
    }
    return Exchange::Answered;
}

}  // namespace

bool ScaleInUse() { return SerialPortInUse(ScalePort); }

std::optional<double> ScaleReadWeight() {
    if (!ScaleInUse()) return std::nullopt;
    QByteArray answer;
    if (AskScale(answer) == Exchange::Failed) {
        DropMissingScale();
        return std::nullopt;
    }
    if (answer.size() < kReadingEnd) return std::nullopt;
    const double weight = ReadingValue(FromCp1252(answer).mid(1, kReadingEnd - 1));
    if (weight > 0) return weight;
    return std::nullopt;
}

bool ScaleSetNciEcrMode() {
    const QString device = SerialDevicePath(ScalePort);
    if (!device.isEmpty() && QFileInfo::exists(device)) return true;
    DropMissingScale();
    return false;
}

}  // namespace qv
