# The game registry: one line per game of the app, in the order of its id.
#   id           its id in the game catalogue, and its building on the map
#   title        its folder app/games/<title>/, its namespace games::<title>,
#                its tests app/tests/<title>/, its assets assets/<title>/
#   prefix       the prefix of its asset names ("skn.scene_game")
#   entry class  its game root, games/<title>/<entry class>.h
#   KITS         the kits of app/games it is built on
#   ASSETS       the folders of assets/ that hold the libraries it shows
#   BENCH        bench/<title>_bench.cpp measures its busiest frame
# The shell's entry table, the run of every game and the benchmarks are made
# from these lines; docs/new-game.md tells how a game joins.
#            id title     prefix entry class    kits                   asset folders                             benchmark
kelvara_game(1  frondel   frd    Kva_frondel    KITS arith arithcover  ASSETS framework arithcover frondel        BENCH)  # magnifier hunt
kelvara_game(2  vorpley   vrp    Kva_vorpley    KITS wordkit           ASSETS framework wordkit vorpley           BENCH)  # spelling machine
kelvara_game(3  wobbin    wbn    Kva_wobbin     KITS arith arithcover  ASSETS framework arithcover wobbin         BENCH)  # falling bones
kelvara_game(4  zintar    znt    Kva_zintar     KITS arith arithcover  ASSETS framework arithcover zintar         BENCH)  # bubbles and cannon
kelvara_game(5  mizzard   mzd    Kva_mizzard    KITS wordkit           ASSETS framework wordkit mizzard           BENCH)  # mosquito game
kelvara_game(6  nubbick   nbk    Kva_nubbick    KITS arith             ASSETS framework nubbick                   BENCH)  # block-grid puzzle
kelvara_game(7  tamberly  tmb    Kva_tamberly   KITS wordkit           ASSETS framework wordkit tamberly          BENCH)  # word-card matching
kelvara_game(8  quillop   qlp    Kva_quillop                           ASSETS framework wordkit quillop           BENCH)  # idiom grid
kelvara_game(9  glenquist glq    Kva_glenquist  KITS wordkit           ASSETS framework wordkit glenquist mizzard BENCH)  # word cards with pictures
kelvara_game(10 gorrimay  grm    Kva_gorrimay   KITS wordkit           ASSETS framework wordkit gorrimay          BENCH)  # flying pigs
kelvara_game(11 hoddrim   hdm    Kva_hoddrim    KITS wordkit           ASSETS framework wordkit hoddrim           BENCH)  # dice board race
kelvara_game(12 skarnow   skn    Kva_skarnow    KITS wordkit           ASSETS framework wordkit skarnow           BENCH)  # fish-shooting word game
kelvara_game(13 plinket   plk    Kva_plinket    KITS wordkit           ASSETS framework wordkit plinket           BENCH)  # sentence bridge
