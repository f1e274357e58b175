i "metal" 0    .2  -14 260         ; the brake lets go
i "motor" .08  1.4 -12 88
i "slide" .16  1.3 -19 240 190 300 ; doors on their rail
i "metal" 1.42 .45 -12 115         ; doors stop
i "thud"  1.42 .2  -14 80
i "bell"  1.5  1.3 -20 86
