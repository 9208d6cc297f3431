; The installer of Pentolo for 64-bit Windows: the program's folder under
; Program Files, a Start-menu entry, an uninstaller and its entry in the
; installed programs. Made by windows/package.sh:
;
;   makensis -DVERSION=2.0 -DSTAGE=<the program's folder> -DFILES=<files.nsh>
;            -DICON=<pentolo.ico> -DSIZE_KB=<the folder's size>
;            -DOUTFILE=<setup.exe> pentolo.nsi
;
; FILES lists the folder's files (the INSTALL_FILES and UNINSTALL_FILES
; macros), so that the uninstaller removes what the installer put there and
; nothing else.
Unicode true
; The 64-bit stubs: a 32-bit installer cannot run on a 64-bit-only Wine, and
; 64-bit Windows runs both.
Target amd64-unicode
SetCompressor /SOLID lzma

!include "MUI2.nsh"
; A signed build (package.sh --sign) signs the uninstaller before it goes into the installer,
; which writes it out unchanged at install time. A signature refused stops the build ("= 0":
; else makensis goes on without it).
!ifdef SIGN
    !uninstfinalize 'bash "${SIGN}" "%1"' = 0
!endif
!include "${FILES}"

!define NAME "Pentolo"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pentolo"

Name "${NAME}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${NAME}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
RequestExecutionLevel admin
BrandingText "${NAME} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${NAME}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${NAME} ${VERSION} Setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 The Pentolo developers, MIT License"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\pentolo.exe"
!insertmacro MUI_PAGE_LICENSE "${STAGE}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Pentolo"
    SetShellVarContext all
    SetOutPath "$INSTDIR"
    !insertmacro INSTALL_FILES
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\${NAME}.lnk" "$INSTDIR\pentolo.exe" "" "$INSTDIR\pentolo.exe" 0

    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${NAME}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\pentolo.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${NAME}.lnk"
    !insertmacro UNINSTALL_FILES
    ; The list the game keeps beside itself when it may write there (as an
    ; administrator may); a player's own list in their application data stays.
    Delete "$INSTDIR\pentolo.T10"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
