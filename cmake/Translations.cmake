# The programs' translations, built into vantori_translations under :/i18n so that
# every copy (the packages, both portable archives, Windows) carries them
# with no file beside it: translations/vantori_<language>.ts compiled by
# lrelease, and Qt's own qtbase_<language>.qm for the same languages, taken
# from the Qt the programs are built with. vantori_en.ts holds only the
# plural forms of the English texts. InstallTranslations (core/translations/translations.h)
# loads them.
#
# The update_translations target runs lupdate over every source the texts
# are in, as scripts/update-translations.sh does; scripts/check-translations.sh
# fails while a text has no finished translation.
# Included from core/translations/CMakeLists.txt, after vantori_translations.

find_package(Qt6 REQUIRED COMPONENTS LinguistTools)

set(vantori_translations_dir "${PROJECT_SOURCE_DIR}/translations")
file(GLOB vantori_ts_files CONFIGURE_DEPENDS "${vantori_translations_dir}/vantori_*.ts")
set(vantori_plurals_ts "${vantori_translations_dir}/vantori_en.ts")
list(REMOVE_ITEM vantori_ts_files "${vantori_plurals_ts}")

# Every text the programs show: the core's messages, the windows', the
# command line's; and the desktop entry's and the AppStream metadata's.
# The same folders as scripts/update-translations.sh reads.
set(vantori_text_sources "")
foreach(folder IN ITEMS core ui app cli packaging/desktop)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp"
         "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    list(APPEND vantori_text_sources ${sources})
endforeach()
set(vantori_lupdate_options -locations relative -no-obsolete)

qt_add_translations(vantori_translations
    TS_FILES ${vantori_ts_files}
    SOURCES ${vantori_text_sources}
    LUPDATE_OPTIONS ${vantori_lupdate_options}
    RESOURCE_PREFIX /i18n)

# English needs its own lupdate: only the texts with a plural form.
add_custom_target(vantori_plurals)
qt_add_lupdate(vantori_plurals
    TS_FILES ${vantori_plurals_ts}
    SOURCES ${vantori_text_sources}
    OPTIONS ${vantori_lupdate_options} -pluralonly)
qt_add_lrelease(vantori_plurals TS_FILES ${vantori_plurals_ts} QM_FILES_OUTPUT_VARIABLE vantori_plurals_qm)
qt_add_resources(vantori_translations vantori_plurals PREFIX /i18n BASE "${CMAKE_CURRENT_BINARY_DIR}"
                 FILES ${vantori_plurals_qm})

# Qt's own translations of the languages above: message box buttons, the
# command lines' usage line and parse errors.
set(qt_translations_dir "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}")
set(qt_qm_files "")
foreach(ts IN LISTS vantori_ts_files vantori_plurals_ts)
    string(REGEX REPLACE "^.*/vantori_(.*)\\.ts$" "\\1" language "${ts}")
    set(qm "${qt_translations_dir}/qtbase_${language}.qm")
    if(EXISTS "${qm}")
        list(APPEND qt_qm_files "${qm}")
    elseif(NOT language STREQUAL "en")
        message(WARNING "${qm} is missing (Debian: qt6-translations-l10n): the programs will use the copy of "
                        "the Qt they run with, if any, and otherwise show Qt's own texts in English.")
    endif()
endforeach()
qt_add_resources(vantori_translations qt_translations PREFIX /i18n BASE "${qt_translations_dir}" FILES ${qt_qm_files})
