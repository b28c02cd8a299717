<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>carto</name>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>새 파일(&amp;N)	Ctrl+N</source>
        <translation>&amp;New	Ctrl+N</translation>
    </message>
    <message>
        <source>새 문서를 작성합니다.
새 파일</source>
        <translation>Creates a new document.
New</translation>
    </message>
    <message>
        <source>열기</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>지도파일을 열어줍니다.
지도열기</source>
        <translation>Opens a map file.
Open Map</translation>
    </message>
    <message>
        <source>저장</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>지도파일을 파일을 저장합니다.
지도저장</source>
        <translation>Saves the map file.
Save Map</translation>
    </message>
    <message>
        <source>새이름으로...</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>실행 중인 문서를 다른 이름으로 저장합니다.
다른 이름으로 저장</source>
        <translation>Saves the active document under a new name.
Save As</translation>
    </message>
    <message>
        <source>비트맵 파일로 저장</source>
        <translation>Save as Bitmap</translation>
    </message>
    <message>
        <source>지도를 비트맵으로 저장합니다.
bmp로 저장</source>
        <translation>Saves the map as a bitmap.
Save as BMP</translation>
    </message>
    <message>
        <source>파일포맷 변경</source>
        <translation>Change File Format</translation>
    </message>
    <message>
        <source>지도파일의 포맷을 변경합니다.
파일포맷 변경</source>
        <translation>Changes the map file&apos;s format.
Change File Format</translation>
    </message>
    <message>
        <source>맵 크기 변경...</source>
        <translation>Resize Map...</translation>
    </message>
    <message>
        <source>지도의 가로, 세로 칸 수를 바꿉니다.
맵 크기 변경</source>
        <translation>Changes the map&apos;s columns and rows.
Resize Map</translation>
    </message>
    <message>
        <source>종료(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>문서를 저장할지 물어보고 응용 프로그램을 종료합니다.
종료</source>
        <translation>Quits the application, asking whether to save the documents.
Exit</translation>
    </message>
    <message>
        <source>타일파일 추가시킴</source>
        <translation>Add Tile File</translation>
    </message>
    <message>
        <source>타일 파일을 추가시킴니다.
타일추가</source>
        <translation>Adds a tile file.
Add Tiles</translation>
    </message>
    <message>
        <source>팔렛읽어오기</source>
        <translation>Load Palette</translation>
    </message>
    <message>
        <source>팔렛을 읽어옵니다.
팔렛 읽어오기</source>
        <translation>Loads a palette.
Load Palette</translation>
    </message>
    <message>
        <source>타일을 파일을 저장합니다.
타일저장</source>
        <translation>Saves the tiles to a file.
Save Tiles</translation>
    </message>
    <message>
        <source>타일을 비트맵으로 저장합니다.
bmp로 저장</source>
        <translation>Saves the tiles as a bitmap.
Save as BMP</translation>
    </message>
    <message>
        <source>타일파일의 포맷을 변경합니다.
파일포맷 변경</source>
        <translation>Changes the tile file&apos;s format.
Change File Format</translation>
    </message>
    <message>
        <source>타일파일 다시 읽기</source>
        <translation>Reload Tile File</translation>
    </message>
    <message>
        <source>타일파일을 다시 읽어 타일을 번호 그대로 바꿉니다.
타일파일 다시 읽기</source>
        <translation>Reads the tile file again, replacing the tiles number for number.
Reload Tile File</translation>
    </message>
    <message>
        <source>영역 복사(&amp;C)	Ctrl+C</source>
        <translation>&amp;Copy Area	Ctrl+C</translation>
    </message>
    <message>
        <source>선택영역을 기억해 놓습니다.
선택영역 복사</source>
        <translation>Remembers the selected area.
Copy Area</translation>
    </message>
    <message>
        <source>영역 붙여넣기(&amp;P)	Ctrl+V</source>
        <translation>&amp;Paste Area	Ctrl+V</translation>
    </message>
    <message>
        <source>기억된 선택영역을 현재위치로 붙여넣습니다.
선택영역 붙여넣기</source>
        <translation>Pastes the remembered area at the current place.
Paste Area</translation>
    </message>
    <message>
        <source>영역 채우기</source>
        <translation>Fill Area</translation>
    </message>
    <message>
        <source>선택된 영역을 현재 타일로 채움니다.
채우기</source>
        <translation>Fills the selected area with the current tile.
Fill</translation>
    </message>
    <message>
        <source>선택영역을 도장으로	Ctrl+B</source>
        <translation>Selection as Stamp	Ctrl+B</translation>
    </message>
    <message>
        <source>선택영역의 타일들을 한 번에 칠하는 도장으로 삼습니다.
도장</source>
        <translation>Makes the selected tiles a stamp that paints them at once.
Stamp</translation>
    </message>
    <message>
        <source>도구모음줄(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>도구모음줄을 보이거나 감춥니다.
도구모음줄 전환</source>
        <translation>Shows or hides the toolbar.
Toggle Toolbar</translation>
    </message>
    <message>
        <source>상태표시줄(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>상태표시줄을 보이거나 감춥니다.
상태표시줄 전환</source>
        <translation>Shows or hides the status bar.
Toggle Status Bar</translation>
    </message>
    <message>
        <source>타일 그리기 창</source>
        <translation>Tile Drawing Window</translation>
    </message>
    <message>
        <source>타일을 그리는 창과 팔레트를 보이거나 감춥니다.
타일 그리기 창</source>
        <translation>Shows or hides the tile drawing window and the palette.
Tile Drawing Window</translation>
    </message>
    <message>
        <source>Quarn 란??...</source>
        <translation>About Quarn...</translation>
    </message>
    <message>
        <source>프로그램 정보, 버전 번호 및 저작권을 나타냅니다.
정보</source>
        <translation>Shows program information, version number and copyright.
About</translation>
    </message>
    <message>
        <source>실행 취소(&amp;U)	Ctrl+Z</source>
        <translation>&amp;Undo	Ctrl+Z</translation>
    </message>
    <message>
        <source>마지막 작업을 취소합니다.
실행 취소</source>
        <translation>Undoes the last action.
Undo</translation>
    </message>
    <message>
        <source>다시 실행(&amp;R)	Ctrl+Y</source>
        <translation>&amp;Redo	Ctrl+Y</translation>
    </message>
    <message>
        <source>취소한 작업을 다시 실행합니다.
다시 실행</source>
        <translation>Redoes the action undone.
Redo</translation>
    </message>
    <message>
        <source>도장: %1 × %2칸</source>
        <translation>Stamp: %1 × %2 cells</translation>
    </message>
    <message>
        <source>선택영역이 너무 커서 도장으로 쓸 수 없습니다.</source>
        <translation>The selection is too large to use as a stamp.</translation>
    </message>
    <message>
        <source>지도가 쓰는 타일 세트가 바뀌었지만 타일 파일에는 아직 저장되지 않았습니다.
타일 파일도 저장할까요?</source>
        <translation>The map&apos;s tile set has changed but is not yet saved to the tile file.
Save the tile file too?</translation>
    </message>
    <message>
        <source>이 맵의 타일파일을 찾아 주십시오</source>
        <translation>Please find the tile file of this map</translation>
    </message>
    <message>
        <source>타일파일 %1을(를) 읽었습니다: %2 × %3 타일 %4개</source>
        <translation>Read tile file %1: %4 tiles of %2 × %3</translation>
    </message>
    <message>
        <source>타일파일 %1이(가) 바뀌었습니다. 다시 읽을까요?</source>
        <translation>Tile file %1 has changed. Read it again?</translation>
    </message>
    <message>
        <source>%1칸이 없는 타일을 가리킵니다</source>
        <translation>%1 cells point at missing tiles</translation>
    </message>
    <message>
        <source>지도가 쓰는 타일 세트가 바뀌었지만 타일 파일 %1에는 아직 저장되지 않았습니다.
타일 파일도 저장할까요?</source>
        <translation>The map&apos;s tile set has changed but is not yet saved to tile file %1.
Save the tile file too?</translation>
    </message>
    <message>
        <source>제목없음</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>지도...</source>
        <translation>Map...</translation>
    </message>
    <message>
        <source>타일...</source>
        <translation>Tiles...</translation>
    </message>
    <message>
        <source>편집</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>보기(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>도움말(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>맵 크기 변경</source>
        <translation>Resize Map</translation>
    </message>
    <message>
        <source>Tiled 맵으로 내보내기</source>
        <translation>Export as Tiled Map</translation>
    </message>
    <message>
        <source>지도를 Tiled 맵(TMX, TSX, PNG)으로 내보냅니다.
Tiled 맵으로 내보내기</source>
        <translation>Exports the map as a Tiled map (TMX, TSX and PNG).
Export as Tiled Map</translation>
    </message>
    <message>
        <source>지도 파일</source>
        <translation>Map files</translation>
    </message>
    <message>
        <source>Tiled 맵</source>
        <translation>Tiled maps</translation>
    </message>
    <message>
        <source>Tiled 맵을 열 수 없습니다.
%1</source>
        <translation>The Tiled map cannot be opened.
%1</translation>
    </message>
    <message>
        <source>Tiled 맵을 열었지만 다음은 그대로 옮기지 못했습니다.
%1</source>
        <translation>The Tiled map was opened, but these could not be carried over as they are:
%1</translation>
    </message>
    <message>
        <source>%1: 옮기지 않은 타일 속성: %2</source>
        <translation>%1: tile properties not carried over: %2</translation>
    </message>
    <message>
        <source>Tiled 맵 %1을(를) 열었습니다: %2 × %3 칸, 타일 %4개</source>
        <translation>Opened the Tiled map %1: %2 × %3 cells, %4 tiles</translation>
    </message>
    <message>
        <source>%1: Tiled 맵은 level.tmx처럼 이름이 .tmx로 끝나야 합니다.</source>
        <translation>%1: the name of a Tiled map must end in .tmx, as level.tmx does.</translation>
    </message>
    <message>
        <source>타일의 크기가 0이라 Tiled 맵으로 내보낼 수 없습니다.</source>
        <translation>The tiles have no size, so the map cannot be exported as a Tiled map.</translation>
    </message>
    <message>
        <source>Tiled 맵 %1과(와) %2, %3을(를) 썼습니다</source>
        <translation>Wrote the Tiled map %1 with %2 and %3</translation>
    </message>
    <message>
        <source>지도를 Tiled 맵(.tmx) 이름으로 저장하지 않습니다. 다른 이름을 고르십시오.</source>
        <translation>A map is not saved under the name of a Tiled map (.tmx). Choose another name.</translation>
    </message>
    <message>
        <source>Tiled 맵 층 고르기</source>
        <translation>Choose a Tiled Map Layer</translation>
    </message>
    <message>
        <source>이 맵에는 타일 층이 여럿 있습니다. 지도로 가져올 층을 고르십시오.</source>
        <translation>This map has several tile layers. Choose the layer the map takes.</translation>
    </message>
    <message>
        <source>%1 (숨김)</source>
        <translation>%1 (hidden)</translation>
    </message>
    <message>
        <source>보이는 층을 모두 겹쳐 한 층으로</source>
        <translation>All visible layers flattened into one</translation>
    </message>
    <message>
        <source>타일 속성을 비트로</source>
        <translation>Tile Properties as Bits</translation>
    </message>
    <message>
        <source>타일의 참/거짓 속성마다 그 속성이 켤 속성 비트를 고르십시오.</source>
        <translation>For each true/false tile property, choose the attribute bit it sets.</translation>
    </message>
    <message>
        <source>없음</source>
        <translation>None</translation>
    </message>
    <message>
        <source>비트 %1을(를) 두 속성이 함께 쓸 수 없습니다.</source>
        <translation>Bit %1 cannot be taken by two properties.</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
