<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>appframe</name>
    <message>
        <source>정수를 입력하십시오.</source>
        <translation>Please enter an integer.</translation>
    </message>
    <message>
        <source>%1와(과) %2 사이의 정수를 입력하십시오.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>변경 내용을 %1에 저장할까요?</source>
        <translation>Save changes to %1?</translation>
    </message>
    <message>
        <source>%1은(는) 다른 창 &quot;%2&quot;에 열려 있어 그 이름으로 저장할 수 없습니다.
다른 이름을 고르거나 그 창을 먼저 닫으십시오.</source>
        <translation>%1 is open in another window, &quot;%2&quot;, so it cannot be saved under that name.
Choose another name or close that window first.</translation>
    </message>
    <message>
        <source>제목없음</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>모든 파일|*|</source>
        <translation>All Files|*|</translation>
    </message>
    <message>
        <source>%1이(가) 이미 있습니다.
바꾸시겠습니까?</source>
        <translation>%1 already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <source>모든 그림</source>
        <translation>All Pictures</translation>
    </message>
    <message>
        <source>언어(&amp;L)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>준비</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>editorui</name>
    <message>
        <source>타일 그리기</source>
        <translation>Tile Drawing</translation>
    </message>
    <message>
        <source>팔레트</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>속성 변경</source>
        <translation>Change Attribute</translation>
    </message>
    <message>
        <source>타일 삭제</source>
        <translation>Delete Tile</translation>
    </message>
    <message>
        <source>타일 복제</source>
        <translation>Duplicate Tile</translation>
    </message>
    <message>
        <source>타일 끌어 놓기</source>
        <translation>Drop Tile</translation>
    </message>
    <message>
        <source>그림파일 추가시킴</source>
        <translation>Add Picture File</translation>
    </message>
    <message>
        <source>그림으로 타일 바꾸기</source>
        <translation>Replace Tiles from Picture</translation>
    </message>
    <message>
        <source>타일파일 추가시킴</source>
        <translation>Add Tile File</translation>
    </message>
    <message>
        <source>팔렛읽어오기</source>
        <translation>Load Palette</translation>
    </message>
    <message>
        <source>파일포맷 변경</source>
        <translation>Change File Format</translation>
    </message>
    <message>
        <source>칠하기</source>
        <translation>Paint</translation>
    </message>
    <message>
        <source>붙이기</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>채우기</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>그리기</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>좌우 뒤집기</source>
        <translation>Flip Horizontally</translation>
    </message>
    <message>
        <source>상하 뒤집기</source>
        <translation>Flip Vertically</translation>
    </message>
    <message>
        <source>90도 돌리기</source>
        <translation>Rotate 90°</translation>
    </message>
    <message>
        <source>픽셀 옮기기</source>
        <translation>Move Pixels</translation>
    </message>
    <message>
        <source>팔레트 색 바꾸기</source>
        <translation>Change Palette Colour</translation>
    </message>
    <message>
        <source>실행 취소: %1</source>
        <translation>Undo: %1</translation>
    </message>
    <message>
        <source>다시 실행: %1</source>
        <translation>Redo: %1</translation>
    </message>
    <message>
        <source>실행 취소: %1(&amp;U)</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>다시 실행: %1(&amp;R)</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>고른 언어는 프로그램을 다시 시작하면 적용됩니다.</source>
        <translation>The language chosen applies when the program starts again.</translation>
    </message>
    <message>
        <source>파일 제일 처음에 들어가는 문자열</source>
        <translation>Text at the very start of the file</translation>
    </message>
    <message>
        <source> 타일 속성</source>
        <translation> Tile attribute</translation>
    </message>
    <message>
        <source>문자수</source>
        <translation>Chars</translation>
    </message>
    <message>
        <source>타일데이터</source>
        <translation>Tile data</translation>
    </message>
    <message>
        <source>속성데이터</source>
        <translation>Attribute data</translation>
    </message>
    <message>
        <source>타일+속성 데이터</source>
        <translation>Tile + attribute data</translation>
    </message>
    <message>
        <source>팔렛( r, g, b ) 768 byte</source>
        <translation>Palette ( r, g, b ) 768 byte</translation>
    </message>
    <message>
        <source>팔렛( RGBQUAD ) 1024 byte</source>
        <translation>Palette ( RGBQUAD ) 1024 byte</translation>
    </message>
    <message>
        <source>팔렛(RGBQUAD) 1024 byte</source>
        <translation>Palette (RGBQUAD) 1024 byte</translation>
    </message>
    <message>
        <source>타일 파일</source>
        <translation>Tile file</translation>
    </message>
    <message>
        <source>지도데이터(BYTE)</source>
        <translation>Map data (BYTE)</translation>
    </message>
    <message>
        <source>지도데이터(WORD)</source>
        <translation>Map data (WORD)</translation>
    </message>
    <message>
        <source>알 수 없는 항목 (%1)</source>
        <translation>Unknown item (%1)</translation>
    </message>
    <message>
        <source>지도가 너무 큽니다. 가로 칸 수와 세로 칸 수를 곱해 %1을(를) 넘을 수 없습니다.</source>
        <translation>The map is too large: columns times rows may not exceed %1.</translation>
    </message>
    <message>
        <source>가로:</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>세로:</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>기준</source>
        <translation>Anchor</translation>
    </message>
    <message>
        <source>확인</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>취소</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>맵 크기 변경</source>
        <translation>Resize Map</translation>
    </message>
    <message>
        <source>파일 형식중에 타일의 크기가 없습니다.</source>
        <translation>The file format has no tile size.</translation>
    </message>
    <message>
        <source>파일 형식중에 타일의 갯수가 없습니다.</source>
        <translation>The file format has no tile count.</translation>
    </message>
    <message>
        <source>파일포맷(.tfx)을 찾을수가 없습니다.
포맷이 정확하지 않으면 치명적인 오류가 발생할수도 있습니다.
파일포맷을 수동으로 설정하시겠습니까?</source>
        <translation>The file format (.tfx) cannot be found.
A wrong format may cause a fatal error.
Do you want to set the file format by hand?</translation>
    </message>
    <message>
        <source>타일의 크기가 일치하지 않습니다.</source>
        <translation>The tile sizes do not match.</translation>
    </message>
    <message>
        <source>256컬러 PCX만을 지원합니다.</source>
        <translation>Only 256-colour PCX files are supported.</translation>
    </message>
    <message>
        <source>256컬러 BMP만을 지원합니다.</source>
        <translation>Only 256-colour BMP files are supported.</translation>
    </message>
    <message>
        <source>256컬러 비트맵만을 지원합니다.</source>
        <translation>Only 256-colour bitmaps are supported.</translation>
    </message>
    <message>
        <source>타일 세트가 가득 찼거나 이 크기의 타일을 담을 수 없습니다.</source>
        <translation>The tile set is full or cannot hold tiles of this size.</translation>
    </message>
    <message>
        <source>타일 파일을 포맷 파일(.tfx)과 같은 이름으로 저장할 수 없습니다.</source>
        <translation>A tile file cannot be saved under the name of its format file (.tfx).</translation>
    </message>
    <message>
        <source>추가하는 타일의 속성 중 상위 비트가 잘립니다. 계속하시겠습니까?</source>
        <translation>The high bits of the added tiles&apos; attributes will be cut off. Continue?</translation>
    </message>
    <message>
        <source>그림에 타일 세트보다 %1개 많은 타일이 있습니다.
세트 끝에 덧붙일까요?</source>
        <translation>The picture has %1 more tiles than the tile set.
Append them to the end of the set?</translation>
    </message>
    <message>
        <source>그림의 팔레트가 타일 세트와 다릅니다.
그대로 가져오면 타일은 세트의 색으로 보입니다.</source>
        <translation>The picture&apos;s palette differs from the tile set&apos;s.
Imported as it is, the tiles show in the set&apos;s colours.</translation>
    </message>
    <message>
        <source>메모리 할당에 실패 했습니다.</source>
        <translation>Memory allocation failed.</translation>
    </message>
    <message>
        <source>파일포맷(.mfx)을 찾을수가 없습니다.
포맷이 정확하지 않으면 치명적인 오류가 발생할수도 있습니다.
파일포맷을 수동으로 설정하시겠습니까?</source>
        <translation>The file format (.mfx) cannot be found.
A wrong format may cause a fatal error.
Do you want to set the file format by hand?</translation>
    </message>
    <message>
        <source>변경된 파일을 저장할까요?</source>
        <translation>Save the changed file?</translation>
    </message>
    <message>
        <source>지도가 너무 커서 비트맵 파일로 저장할 수 없습니다.</source>
        <translation>The map is too large to save as a bitmap file.</translation>
    </message>
    <message>
        <source>지도 파일을 포맷 파일(.mfx)과 같은 이름으로 저장할 수 없습니다.</source>
        <translation>A map file cannot be saved under the name of its format file (.mfx).</translation>
    </message>
    <message>
        <source>파일이 없습니다.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>폴더입니다.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>일반 파일이 아닙니다(파이프, 소켓이나 장치).</source>
        <translation>It is not a regular file (a pipe, socket or device).</translation>
    </message>
    <message>
        <source>심볼릭 링크가 끝없이 이어집니다.</source>
        <translation>The symbolic links loop.</translation>
    </message>
    <message>
        <source>읽을 권한이 없습니다.</source>
        <translation>You have no permission to read it.</translation>
    </message>
    <message>
        <source>경로 가운데 폴더가 아닌 것이 있습니다.</source>
        <translation>A part of the path is not a folder.</translation>
    </message>
    <message>
        <source>파일 이름이 너무 깁니다.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>%1 파일을 열 수 없습니다.
%2</source>
        <translation>Cannot open %1.
%2</translation>
    </message>
    <message>
        <source>%1 파일이 형식보다 %2바이트 짧습니다. 모자란 타일은 마지막 온전한 타일로 채웠습니다.</source>
        <translation>%1 is %2 bytes shorter than its format says. The missing tiles were filled with the last whole tile.</translation>
    </message>
    <message>
        <source>팔레트 %1번: RGB(%2, %3, %4)</source>
        <translation>Palette %1: RGB(%2, %3, %4)</translation>
    </message>
    <message>
        <source>팔레트 %1번 색 - 파일에는 성분마다 6비트로 저장됩니다</source>
        <translation>Palette colour %1 - saved with 6 bits per component</translation>
    </message>
    <message>
        <source>팔레트 %1번 색 - 파일에는 성분마다 8비트로 저장됩니다</source>
        <translation>Palette colour %1 - saved with 8 bits per component</translation>
    </message>
    <message>
        <source>그대로 가져오기</source>
        <translation>Import As Is</translation>
    </message>
    <message>
        <source>가까운 색으로 바꾸기</source>
        <translation>Use Nearest Colours</translation>
    </message>
    <message>
        <source>복구</source>
        <translation>Recover</translation>
    </message>
    <message>
        <source>모두 복구</source>
        <translation>Recover All</translation>
    </message>
    <message>
        <source>삭제</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>모두 삭제</source>
        <translation>Delete All</translation>
    </message>
    <message>
        <source>나중에</source>
        <translation>Later</translation>
    </message>
    <message>
        <source>모두 나중에</source>
        <translation>All Later</translation>
    </message>
    <message>
        <source>작업</source>
        <translation>Work</translation>
    </message>
    <message>
        <source>원래 파일</source>
        <translation>Original File</translation>
    </message>
    <message>
        <source>마지막 기록</source>
        <translation>Last Written</translation>
    </message>
    <message>
        <source>크기</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>상태</source>
        <translation>State</translation>
    </message>
    <message>
        <source>할 일</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>제목없음</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>(저장한 적 없음)</source>
        <translation>(never saved)</translation>
    </message>
    <message>
        <source>복구할 수 없음: 데이터 파일이 없습니다</source>
        <translation>Cannot recover: the data file is missing</translation>
    </message>
    <message>
        <source>복구할 수 없음: 데이터 파일이 보통 파일이 아닙니다 (링크, 파이프 또는 폴더)</source>
        <translation>Cannot recover: the data file is not a regular file (a link, pipe or folder)</translation>
    </message>
    <message>
        <source>복구할 수 없음: 데이터 파일을 읽을 수 없습니다</source>
        <translation>Cannot recover: the data file cannot be read</translation>
    </message>
    <message>
        <source>복구할 수 있음</source>
        <translation>Can be recovered</translation>
    </message>
    <message>
        <source>복구할 수 있음: 설명 파일이 손상되어 제목 없이 엽니다</source>
        <translation>Can be recovered: its description is damaged, so it opens untitled</translation>
    </message>
    <message>
        <source>저장하지 않은 작업이 %1개 남아 있습니다. 항목마다 복구, 삭제, 나중에 중 하나를 고르십시오.</source>
        <translation>Unsaved work left behind: %1. Choose Recover, Delete or Later for each.</translation>
    </message>
    <message>
        <source>복구 파일을 쓰지 못했습니다. 작업을 저장하십시오.</source>
        <translation>The recovery file could not be written. Please save your work.</translation>
    </message>
    <message>
        <source>%1의 복구 파일을 읽지 못했습니다. 다음에 다시 복구할 수 있도록 남겨 둡니다.</source>
        <translation>The recovery file of %1 could not be read. It is kept so that it can be recovered next time.</translation>
    </message>
    <message>
        <source>디스크에 남은 공간이 없습니다.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>디스크 사용 한도를 넘었습니다.</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>파일이나 폴더에 쓸 권한이 없습니다.</source>
        <translation>You have no permission to write the file or folder.</translation>
    </message>
    <message>
        <source>읽기 전용 디스크입니다.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>그 이름의 폴더가 있습니다.</source>
        <translation>A folder of that name exists.</translation>
    </message>
    <message>
        <source>폴더가 없습니다.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>디스크에 쓰는 중에 입출력 오류가 났습니다.</source>
        <translation>An input/output error occurred while writing to the disk.</translation>
    </message>
    <message>
        <source>파일이 너무 큽니다.</source>
        <translation>The file is too large.</translation>
    </message>
    <message>
        <source>타일이 하나도 없어 이 파일 형식으로는 쓸 수 없습니다.</source>
        <translation>There are no tiles, so this file format cannot be written.</translation>
    </message>
    <message>
        <source>%1 파일을 저장하지 못했습니다.
%2</source>
        <translation>Could not save %1.
%2</translation>
    </message>
    <message>
        <source>타일 %1 · 속성 0x%2</source>
        <translation>Tile %1 · attribute 0x%2</translation>
    </message>
    <message>
        <source>칸 %1, %2 · 타일 %3</source>
        <translation>Cell %1, %2 · tile %3</translation>
    </message>
    <message>
        <source>선택 %1 × %2 칸</source>
        <translation>Selection %1 × %2 cells</translation>
    </message>
    <message>
        <source>Shift+드래그: 칠하기 · 드래그: 영역 선택 · 더블클릭: 타일 고르기</source>
        <translation>Shift+drag: paint · drag: select an area · double-click: pick the tile</translation>
    </message>
    <message>
        <source>그림의 팔레트를 타일 세트의 팔레트로 삼았습니다</source>
        <translation>The picture&apos;s palette became the tile set&apos;s palette</translation>
    </message>
    <message>
        <source>그림의 색을 타일 세트의 가까운 색으로 바꾸었습니다</source>
        <translation>The picture&apos;s colours were mapped to the tile set&apos;s nearest colours</translation>
    </message>
    <message>
        <source>%1개 타일이 바뀌었습니다</source>
        <translation>%1 tiles changed</translation>
    </message>
    <message>
        <source>현재 타일을 삭제하시겠습니까?</source>
        <translation>Delete the current tile?</translation>
    </message>
    <message>
        <source>창 너비에 맞춤</source>
        <translation>Fit window width</translation>
    </message>
    <message>
        <source>열 수:</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>타일 열 수</source>
        <translation>Tile Columns</translation>
    </message>
    <message>
        <source>연필</source>
        <translation>Pencil</translation>
    </message>
    <message>
        <source>직선</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>사각형</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>채운 사각형</source>
        <translation>Filled Rectangle</translation>
    </message>
    <message>
        <source>색 고르기</source>
        <translation>Pick Colour</translation>
    </message>
    <message>
        <source>선택</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>보기에서 그리기</source>
        <translation>Draw in Views</translation>
    </message>
    <message>
        <source>4배 이상 확대한 타일 보기에서도 같은 도구로 그립니다</source>
        <translation>Draw with the same tool in tile views zoomed 4x or more</translation>
    </message>
    <message>
        <source>타일 번호</source>
        <translation>Tile No.</translation>
    </message>
    <message>
        <source>타일 속성 Bits</source>
        <translation>Tile Attribute Bits</translation>
    </message>
    <message>
        <source>확대(&amp;I)	Ctrl++</source>
        <translation>Zoom &amp;In	Ctrl++</translation>
    </message>
    <message>
        <source>타일을 한 단계 크게 보여줍니다.
확대</source>
        <translation>Shows the tiles one step larger.
Zoom In</translation>
    </message>
    <message>
        <source>축소(&amp;O)	Ctrl+-</source>
        <translation>Zoom &amp;Out	Ctrl+-</translation>
    </message>
    <message>
        <source>타일을 한 단계 작게 보여줍니다.
축소</source>
        <translation>Shows the tiles one step smaller.
Zoom Out</translation>
    </message>
    <message>
        <source>원래 크기(&amp;A)	Ctrl+0</source>
        <translation>&amp;Actual Size	Ctrl+0</translation>
    </message>
    <message>
        <source>타일을 원래 크기(1:1)로 보여줍니다.
원래 크기</source>
        <translation>Shows the tiles at their actual size (1:1).
Actual Size</translation>
    </message>
    <message>
        <source>격자(&amp;G)</source>
        <translation>&amp;Grid</translation>
    </message>
    <message>
        <source>칸 사이에 격자를 보이거나 감춥니다.
격자</source>
        <translation>Shows or hides a grid between the cells.
Grid</translation>
    </message>
    <message>
        <source>타일 열 수...</source>
        <translation>Tile Columns...</translation>
    </message>
    <message>
        <source>타일 창의 한 줄에 보일 타일 수를 정합니다.
타일 열 수</source>
        <translation>Sets how many tiles a row of the tile window shows.
Tile Columns</translation>
    </message>
    <message>
        <source>한국어(&amp;K)</source>
        <translation>한국어 (&amp;Korean)</translation>
    </message>
    <message>
        <source>다음에 시작할 때부터 한국어로 보여줍니다.
한국어</source>
        <translation>Shows Korean from the next start.
Korean</translation>
    </message>
    <message>
        <source>다음에 시작할 때부터 영어로 보여줍니다.
영어</source>
        <translation>Shows English from the next start.
English</translation>
    </message>
    <message>
        <source>English(&amp;E)</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>ko</source>
        <translation>en</translation>
    </message>
    <message>
        <source>%1 파일의 속성 이름을 읽지 못했습니다 (%2)</source>
        <translation>Could not read the attribute names in %1 (%2)</translation>
    </message>
    <message>
        <source>속성 이름</source>
        <translation>Attribute Names</translation>
    </message>
    <message>
        <source>그림 자르기</source>
        <translation>Cut Picture</translation>
    </message>
    <message>
        <source>가장자리 여백:</source>
        <translation>Margin:</translation>
    </message>
    <message>
        <source>타일 사이 간격:</source>
        <translation>Spacing:</translation>
    </message>
    <message>
        <source>픽셀</source>
        <translation>pixels</translation>
    </message>
</context>
</TS>
