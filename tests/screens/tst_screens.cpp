// The screens test: every scene that the screenshot tool renders (tools/Scenes.h) looks as its stored picture in
// tests/screens/pictures, in the faces that the README installs and none other. A scene that looks otherwise fails
// and leaves its new picture, the stored one and a picture of the difference in the build's tests/screens/changed;
// `bash tools/screenshots.sh --record` (this test with EXAM_SCREENS_RECORD=1) stores the new pictures once a change
// is meant. The renders depend on nothing but the program: offscreen at a fixed scale, the test's own font
// configuration, no caret blink, no timer's tick, no mouse.
#include "Scenes.h"

#include "forms/Toolkit.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QtTest>

#include <algorithm>
#include <cstdlib>

namespace {

// A pixel differs when one of its channels differs by more than this many levels of 255. The renders here are the
// same to the bit run after run; the two levels leave room for the rounding of the raster engine's blends on another
// processor, while a colour moved by four levels, which Fusion's shading of a button turns into three, still fails.
constexpr int ChannelTolerance = 2;
// A picture differs when more than this many pixels differ: a stray pixel at a glyph's edge passes, while a text, a
// colour or a window's place that changed moves hundreds.
constexpr int PixelAllowance = 4;

bool recording()
{
    return qEnvironmentVariable("EXAM_SCREENS_RECORD") == QLatin1String("1");
}

QDir storedFolder()
{
    return QDir(QStringLiteral(EXAM_SCREENS_PICTURES));
}

QDir changedFolder()
{
    return QDir(QStringLiteral(EXAM_SCREENS_CHANGED));
}

// What two pictures have apart: the count of differing pixels (every pixel that only one covers among them), the
// largest difference of a channel, and the picture of it: the stored picture pale, each differing pixel red.
struct Comparison {
    int differing = 0;
    int largest = 0;
    QImage picture;
};

Comparison compare(const QImage& storedPicture, const QImage& renderedPicture)
{
    const QImage stored = storedPicture.convertToFormat(QImage::Format_RGB32);
    const QImage rendered = renderedPicture.convertToFormat(QImage::Format_RGB32);
    const QSize size = stored.size().expandedTo(rendered.size());
    Comparison result;
    result.picture = QImage(size, QImage::Format_RGB32);
    const QRect both = QRect(QPoint(), stored.size()).intersected(QRect(QPoint(), rendered.size()));
    for (int y = 0; y < size.height(); ++y) {
        auto line = reinterpret_cast<QRgb*>(result.picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            if (!both.contains(x, y)) {
                line[x] = qRgb(255, 0, 255);
                ++result.differing;
                result.largest = 255;
                continue;
            }
            const QRgb a = stored.pixel(x, y);
            const QRgb b = rendered.pixel(x, y);
            const int channel =
                std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            result.largest = std::max(result.largest, channel);
            if (channel > ChannelTolerance) {
                line[x] = qRgb(255, 0, 0);
                ++result.differing;
            } else {
                const int pale = 170 + qGray(a) * 85 / 255;
                line[x] = qRgb(pale, pale, pale);
            }
        }
    }
    return result;
}

// The build's files of a scene that looked otherwise: its new picture, the stored one and their difference.
struct ChangedFiles {
    QString rendered, stored, difference;
};

ChangedFiles changedFiles(const QString& scene)
{
    const QString base = changedFolder().filePath(scenes::fileName(scene).chopped(4));
    return {base + QStringLiteral(".png"), base + QStringLiteral(".stored.png"), base + QStringLiteral(".diff.png")};
}

}  // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Every face is there: without one the pictures would show another.
        for (const QString& face : QStringLiteral(EXAM_SCREENS_FACES).split(QLatin1Char(':')))
            QVERIFY2(QFileInfo::exists(face), qPrintable(face + " is missing: bash tools/install-deps.sh installs it"));
        QVERIFY(changedFolder().mkpath(QStringLiteral(".")));
    }

    void sceneLooksAsStored_data()
    {
        QTest::addColumn<QString>("scene");
        for (const QString& scene : scenes::all())
            QTest::newRow(qPrintable(scene)) << scene;
    }

    void sceneLooksAsStored()
    {
        QFETCH(QString, scene);
        const QImage rendered = scenes::render(scene);
        QVERIFY2(!rendered.isNull(), "the scene's window does not show");
        const QString storedFile = storedFolder().filePath(scenes::fileName(scene));
        const QImage stored(storedFile);
        const ChangedFiles changed = changedFiles(scene);
        for (const QString& file : {changed.rendered, changed.stored, changed.difference})
            QFile::remove(file);
        const Comparison comparison = stored.isNull() ? Comparison{} : compare(stored, rendered);
        const bool same = !stored.isNull() && comparison.differing <= PixelAllowance;
        if (recording()) {
            // Only a picture that looks otherwise is written anew, so that the commit holds the changes alone.
            if (!same) {
                QVERIFY2(rendered.save(storedFile), qPrintable("cannot write " + storedFile));
                qInfo("recorded %s", qPrintable(storedFile));
            }
            return;
        }
        if (stored.isNull()) {
            rendered.save(changed.rendered);
            QFAIL(qPrintable(QStringLiteral("no stored picture %1; the scene's picture is %2. "
                                            "`bash tools/screenshots.sh --record` stores it.")
                                 .arg(storedFile, changed.rendered)));
        }
        if (same)
            return;
        rendered.save(changed.rendered);
        stored.save(changed.stored);
        comparison.picture.save(changed.difference);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ from %2 (by up to %3 levels, red in the difference). "
                                        "New picture: %4, difference: %5, stored: %6. Once the change is meant, "
                                        "`bash tools/screenshots.sh --record` stores the new pictures.")
                             .arg(comparison.differing)
                             .arg(storedFile)
                             .arg(comparison.largest)
                             .arg(changed.rendered, changed.difference, changed.stored)));
    }

    // No stored picture outlives its scene; recording removes one.
    void everyPictureHasItsScene()
    {
        QStringList files;
        for (const QString& scene : scenes::all())
            files << scenes::fileName(scene);
        for (const QString& file : storedFolder().entryList({QStringLiteral("*.png")}, QDir::Files)) {
            if (files.contains(file))
                continue;
            if (recording()) {
                QVERIFY(storedFolder().remove(file));
                qInfo("removed %s", qPrintable(storedFolder().filePath(file)));
            } else {
                QFAIL(qPrintable(storedFolder().filePath(file) +
                                 " shows no scene: `bash tools/screenshots.sh --record` removes it"));
            }
        }
    }
};

// The renders depend on nothing of the machine or the desktop: offscreen at one scale, in the test's own fonts, which
// fontconfig picks for Chinese, as on a Chinese desktop.
void pinEnvironment()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", EXAM_SCREENS_FONTS);
    qputenv("FC_LANG", "zh-cn");
    qputenv("LC_ALL", "C.UTF-8");
    for (const char* name :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING", "QT_AUTO_SCREEN_SCALE_FACTOR",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI", "QT_QPA_PLATFORMTHEME",
          "QT_STYLE_OVERRIDE", "QT_QPA_FONTDIR", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT", "LANGUAGE"})
        qunsetenv(name);
}

int main(int argc, char* argv[])
{
    pinEnvironment();
    QApplication application(argc, argv);
    forms::initialiseToolkit(application);
    scenes::prepareApplication();
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
