// Written by scripts/make-math-cases.py; do not edit.
// clang-format off
#pragma once

#include <array>

#include "runtime/exact_math.h"

namespace math_cases {

using F = rt::detail::Function;

struct Case {
    F function;
    double x;
    double expected;
};

inline constexpr std::array<Case, 46> kHard{{
    {F::Tangent, 0x1.657184ae74487p+2, -0x1.ad9e7783fbf23p-1},  // 320 degrees
    {F::Cosine, 0x1.7aaaa88f36632p+3, 0x1.7c7d7a833bebcp-1},  // 678 degrees
    {F::Tangent, 0x1.dfc1901559ac7p+3, -0x1.bd1326bb88d19p-1},  // 859 degrees
    {F::Sine, 0x1.87b8c127c8bc0p+6, -0x1.07b3120fddf04p-1},  // 5611 degrees
    {F::Cosine, 0x1.41b2f769cf0e0p+5, -0x1.9e3779b97f49fp-1},  // 2304 degrees
    {F::Cosine, 0x1.eb7c166fdfe3ap-1, 0x1.25abcf87c4979p-1},  // 55 degrees
    {F::Sine, 0x1.f63457af323e1p-2, 0x1.e25022a04055dp-2},  // 28.099800957108705 degrees
    {F::Sine, 0x1.0c152382d7365p-1, 0x1.fffffffffffffp-2},  // 30 degrees
    {F::Tangent, 0x1.921fb54442d18p-1, 0x1.fffffffffffffp-1},  // 45 degrees
    {F::Cosine, 0x1.0c152382d7365p+0, 0x1.0000000000001p-1},  // 60 degrees
    {F::Cosine, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},  // 90 degrees
    {F::Sine, 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},  // 180 degrees
    {F::Cosine, 0x1.2d97c7f3321d2p+2, -0x1.a79394c9e8a0ap-53},  // 270 degrees
    {F::Sine, 0x1.921fb54442d18p+2, -0x1.1a62633145c07p-52},  // 360 degrees
    {F::Tangent, 0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},  // 90 degrees
    {F::Tangent, 0x1.2d97c7f3321d2p+2, 0x1.3570efd768923p+52},  // 270 degrees
    {F::Sine, 0x1.1db9e76a24835p+47, -0x1.73cada6ea0675p-8},  // 9000000000000000.0 degrees
    {F::Cosine, 0x1.1db9e76a24835p+47, 0x1.fffde4094d6bcp-1},  // 9000000000000000.0 degrees
    {F::Tangent, 0x1.1db9e76a24836p+47, 0x1.a3248ed21a88bp-6},  // 9000000000000002.0 degrees
    {F::Sine, 0x1.aafe6d51317bap+990, 0x1.ff19e54b0b412p-1},  // 1e+300 degrees
    {F::Cosine, 0x1.aafe6d51317bap+990, -0x1.e53373fcbbb70p-5},  // 1e+300 degrees
    {F::Tangent, 0x1.aafe6d51317bap+990, -0x1.0daa548ca5a93p+4},  // 1e+300 degrees
    {F::Sine, -0x1.aafe6d51317bap+990, -0x1.ff19e54b0b412p-1},  // -1e+300 degrees
    {F::Sine, 0x1.2ec430581f40cp+67, -0x1.e75cc33d644b2p-6},  // 1e+22 degrees
    {F::Cosine, 0x1.584d906052499p+1016, 0x1.aa4236aa18b92p-1},  // 5.411268065124442e+307 degrees
    {F::Sine, 0x1.7f00f350a8ddcp-1003, 0x1.7f00f350a8ddcp-1003},  // 1e-300 degrees
    {F::Cosine, 0x1.7f00f350a8ddcp-1003, 0x1.0000000000000p+0},  // 1e-300 degrees
    {F::Tangent, -0x1.7f00f350a8ddcp-1003, -0x1.7f00f350a8ddcp-1003},  // -1e-300 degrees
    {F::Sine, 0x0.0p+0, 0x0.0p+0},  // 5e-324 degrees
    {F::Sine, -0x1.0c152382d7365p-1, -0x1.fffffffffffffp-2},  // -30 degrees
    {F::Tangent, 0x1.07073b9dace3dp+21, 0x1.445f0fb3cde56p-3},  // 123456789 degrees
    {F::Cosine, 0x1.0a50ec851b010p+22, -0x1.e11f6425f9304p-1},  // 250000000.0 degrees
    {F::NaturalLog, 0x1.0000000000001p+0, 0x1.fffffffffffffp-53},  // log 1.0000000000000002
    {F::NaturalLog, 0x1.fffffffffffffp-1, -0x1.0000000000000p-53},  // log 0.9999999999999999
    {F::NaturalLog, 0x1.0000000000000p+1, 0x1.62e42fefa39efp-1},  // log 2
    {F::NaturalLog, 0x1.4000000000000p+3, 0x1.26bb1bbb55516p+1},  // log 10
    {F::NaturalLog, 0x1.0000000000000p-1, -0x1.62e42fefa39efp-1},  // log 0.5
    {F::NaturalLog, 0x1.999999999999ap-4, -0x1.26bb1bbb55515p+1},  // log 0.1
    {F::NaturalLog, 0x1.5bf0a8b145769p+1, 0x1.0000000000000p+0},  // log 2.718281828459045
    {F::NaturalLog, 0x1.fffffffffffffp+1023, 0x1.62e42fefa39efp+9},  // log 1.7976931348623157e+308
    {F::NaturalLog, 0x1.0000000000000p-1022, -0x1.6232bdd7abcd2p+9},  // log 2.2250738585072014e-308
    {F::NaturalLog, 0x0.0000000000001p-1022, -0x1.74385446d71c3p+9},  // log 5e-324
    {F::NaturalLog, 0x1.56e1fc2f8f359p-997, -0x1.5963447f87fb5p+9},  // log 1e-300
    {F::NaturalLog, 0x1.7e43c8800759cp+996, 0x1.5963447f87fb5p+9},  // log 1e+300
    {F::NaturalLog, 0x1.6a09e667f3bcdp-1, -0x1.62e42fefa39eep-2},  // log 0.7071067811865476
    {F::NaturalLog, 0x1.6a09e667f3bcdp+0, 0x1.62e42fefa39f0p-2},  // log 1.4142135623730951
}};

inline constexpr std::array<Case, 240> kRandom{{
    {F::Sine, -0x1.df605c7b96817p+4, 0x1.fc90b88223cd1p-1},  // -1716.6403224034948 degrees
    {F::Cosine, 0x1.207b5f9200e7cp+33, 0x1.8e8c4d49dd5e8p-1},  // 554614391121.1156 degrees
    {F::Tangent, 0x1.7a408adbd298ap+11, 0x1.9004ab6d5c62bp-1},  // 173378 degrees
    {F::NaturalLog, 0x1.13302d519e5acp+491, 0x1.546854c3c40fdp+8},  // log 6.872546703292213e+147
    {F::Sine, 0x1.296436118ca4ep+42, -0x1.f616975edb579p-1},  // 292732514621898.7 degrees
    {F::Cosine, 0x1.ea64696ebee43p+4, 0x1.70d8c545a9f02p-1},  // 1756.087831327001 degrees
    {F::Tangent, 0x1.1c8ef8a07b5f5p+8, -0x1.00b0a2833d1dfp+2},  // 16304 degrees
    {F::NaturalLog, 0x1.a8c1edf32b0f1p+409, 0x1.1c00e7dc4653ap+8},  // log 2.193660196666961e+123
    {F::Sine, 0x1.a56246fd32c5ep+6, -0x1.fd4e744c7d8a2p-1},  // 6035.879694698431 degrees
    {F::Cosine, 0x1.34cfe013334bfp+11, 0x1.6ef801fcedcd9p-2},  // 141549 degrees
    {F::Tangent, -0x1.f8793ebfa7fc4p+4, -0x1.d3a03ea518fafp-4},  // -1806.5130588615157 degrees
    {F::NaturalLog, 0x1.6660c4f6cc118p+0, 0x1.587c170d6957dp-2},  // log 1.3999140837223134
    {F::Sine, 0x1.b3eb5be9d16fap+6, 0x1.a80ab36e66074p-1},  // 6244.085044961281 degrees
    {F::Cosine, 0x1.b1b56e0dab633p+20, 0x1.71cf35a13aaf7p-1},  // 101784283.75662425 degrees
    {F::Tangent, 0x1.f6d8b047954a1p+11, 0x1.a63f2c816a0b1p+4},  // 230487.829955971 degrees
    {F::NaturalLog, 0x1.cd3b191376446p+0, 0x1.2d6cdea8eaf92p-1},  // log 1.8016830132021524
    {F::Sine, 0x1.11506f3ffb454p+10, -0x1.1df0b2b89bfe2p-6},  // 62639 degrees
    {F::Cosine, 0x1.2d59c9762f0e9p+11, -0x1.6ef801fced6dcp-2},  // 138129 degrees
    {F::Tangent, 0x1.b00b234125639p+23, 0x1.dcb8b450e4f97p-1},  // 811147902.9565005 degrees
    {F::NaturalLog, 0x1.da42eb76371f8p+0, 0x1.3bb08864f577cp-1},  // log 1.8525836146937973
    {F::Sine, 0x1.bacc21ec2895cp+5, -0x1.dd045ed6ce984p-1},  // 3171.3027220380827 degrees
    {F::Cosine, 0x1.19a4975e2aeacp+52, -0x1.4d746f2b14702p-2},  // 2.8388425275630947e+17 degrees
    {F::Tangent, -0x1.cc748c6a369cdp+5, -0x1.96045b712939cp+0},  // -3297.7679357285288 degrees
    {F::NaturalLog, 0x1.894580c1b73fbp+487, 0x1.51fdf3b116003p+8},  // log 6.138473611365573e+146
    {F::Sine, 0x1.73b0dda7f6f84p+5, 0x1.3af01de905eb8p-1},  // 2662.039854221932 degrees
    {F::Cosine, -0x1.28af665d7eaefp+7, -0x1.8b9e757791843p-1},  // -8499.403633446236 degrees
    {F::Tangent, 0x1.7a2d8da0c620ep+6, 0x1.391176b8feb90p-2},  // 5417 degrees
    {F::NaturalLog, 0x1.9ea9cb0d0436ap+461, 0x1.4005ec7939340p+8},  // log 9.644585950613447e+138
    {F::Sine, 0x1.b9da6d135e086p+6, -0x1.f1b70032b7943p-2},  // 6329.0812658628565 degrees
    {F::Cosine, 0x1.58fb55ee45addp+9, 0x1.7f98deee59401p-2},  // 39532 degrees
    {F::Tangent, -0x1.1019d8d898c3fp+6, 0x1.ea8863eb398d4p+0},  // -3897.559224823748 degrees
    {F::NaturalLog, 0x1.25f8e04f7fcc0p-1, -0x1.1c13ecb4518cbp-1},  // log 0.5741643998188906
    {F::Sine, -0x1.1c48df90e45f0p+7, 0x1.64aa0a9ae0cebp-1},  // -8144.155637721622 degrees
    {F::Cosine, 0x1.31690799ef529p+12, -0x1.74bac8366172fp-3},  // 279979.5139057216 degrees
    {F::Tangent, 0x1.859c1f0f1a78ep+8, 0x1.ad531442721fcp-5},  // 22323 degrees
    {F::NaturalLog, 0x1.cbb1c6174b39ep-1, -0x1.b96551c46cea1p-4},  // log 0.8978406814036253
    {F::Sine, 0x1.a4cb98b7a3fb3p+6, -0x1.ff7e12e4ac259p-1},  // 6027.448668366422 degrees
    {F::Cosine, 0x1.c851089aadb8bp+12, 0x1.ffff4c32873cep-1},  // 418320.1875689257 degrees
    {F::Tangent, 0x1.5e04f532464f9p+2, -0x1.0f26d15a842a9p+0},  // 313.3536319149807 degrees
    {F::NaturalLog, 0x1.afeb40ee5cc8ap-1, -0x1.5c566378809b7p-3},  // log 0.8435917178125163
    {F::Sine, 0x1.b9394808b2098p+57, 0x1.88f37fb094267p-1},  // 1.423152062956622e+19 degrees
    {F::Cosine, 0x1.45c800aa5d1d6p+21, -0x1.3bc35cde044bdp-3},  // 152910981.1306873 degrees
    {F::Tangent, 0x1.ff23e38cf0306p+44, -0x1.7f019934ecc96p+0},  // 2012530668179343.8 degrees
    {F::NaturalLog, 0x1.fdb043ee5573ep+925, 0x1.40ecc51471967p+9},  // log 5.646910309040686e+278
    {F::Sine, 0x1.0856be5716a82p+10, 0x1.f4cfc327a0174p-1},  // 60582 degrees
    {F::Cosine, 0x1.5af9cf3fc2057p+10, 0x1.8de6135159e19p-1},  // 79521 degrees
    {F::Tangent, 0x1.79d27ca8e2024p-32, 0x1.79d27ca8e2024p-32},  // 1.968839415537992e-08 degrees
    {F::NaturalLog, 0x1.54885784b8370p+0, 0x1.242e6ead3581ep-2},  // log 1.3302054118177828
    {F::Sine, 0x1.04e4f0189e4c9p+9, 0x1.1f1d9e60d7217p-2},  // 29896.283269031115 degrees
    {F::Cosine, 0x1.39c8b581abb7ap+9, 0x1.7673fe0c8691bp-1},  // 35957 degrees
    {F::Tangent, -0x1.4a515877e8fd5p+6, -0x1.414c70346b56bp+0},  // -4731.4533317022315 degrees
    {F::NaturalLog, 0x1.98cd82d94caf8p-342, -0x1.d92d3315674c9p+7},  // log 1.7824417899993644e-103
    {F::Sine, 0x1.a8e774733e05fp+15, 0x1.d4b3145089783p-2},  // 3116187.239718911 degrees
    {F::Cosine, -0x1.49d28a743862cp+7, 0x1.6effdd02c51a9p-6},  // -9448.71647465029 degrees
    {F::Tangent, 0x1.5e281c4205d9ap+11, -0x1.bb67ae85843c4p+0},  // 160500 degrees
    {F::NaturalLog, 0x1.42908540e972bp+640, 0x1.bbd866fa993a8p+8},  // log 5.74875597061524e+192
    {F::Sine, 0x1.007351e7f44d4p+7, 0x1.189dab0146b69p-1},  // 7346.764750674709 degrees
    {F::Cosine, 0x1.0200c8441116ap-27, 0x1.0000000000000p+0},  // 4.3022697208427087e-07 degrees
    {F::Tangent, -0x1.b385cb04caaf6p+6, 0x1.d96b845ce8c99p+0},  // -6238.40213203515 degrees
    {F::NaturalLog, 0x1.239e5692d6c37p+877, 0x1.30029ab5c7d2ep+9},  // log 1.147839898040819e+264
    {F::Sine, 0x1.be39d2d3aaaa5p+6, -0x1.ffc54ce9a8d53p-1},  // 6391.7148111471215 degrees
    {F::Cosine, 0x1.10f830d339cd5p+5, -0x1.d0079302dd75dp-1},  // 1955 degrees
    {F::Tangent, 0x1.5af7d3a770cc1p+41, 0x1.8056b7e64f864p-2},  // 170766235199000.6 degrees
    {F::NaturalLog, 0x1.dabfaa7f3c812p-1, -0x1.356868365bf18p-4},  // log 0.9272435455625347
    {F::Sine, 0x1.6fe81c28bc664p+10, 0x1.f4cfc327a0058p-1},  // 84318 degrees
    {F::Cosine, 0x1.c15e02d525464p+6, 0x1.74b094f7827aap-1},  // 6436.711442963686 degrees
    {F::Tangent, 0x1.9e7f508dce6bfp+6, -0x1.8b6180865a59cp-5},  // 5937.236805488261 degrees
    {F::NaturalLog, 0x1.0bf14275f2d52p-268, -0x1.736f89ffd5af3p+7},  // log 2.20679846314625e-81
    {F::Sine, 0x1.3431c935c1a2ep+58, 0x1.7c63b55833decp-1},  // 1.9881413890892374e+19 degrees
    {F::Cosine, 0x1.8d75d60014b91p+6, 0x1.9362e6e7126b9p-2},  // 5693.199380310616 degrees
    {F::Tangent, 0x1.2c2df446de690p+40, -0x1.95770167cb2afp+1},  // 73869223871267.52 degrees
    {F::NaturalLog, 0x1.7662f3ffac014p-1, -0x1.408c77db580ffp-2},  // log 0.7312237023925285
    {F::Sine, -0x1.f2f201d2b9506p+6, 0x1.999f90806e802p-1},  // -7146.86555199804 degrees
    {F::Cosine, 0x1.a74d3651e9d8dp+6, 0x1.19770c4b2c7dap-1},  // 6063.348930056316 degrees
    {F::Tangent, 0x1.3485f8906e13ep-17, 0x1.3485f890936b9p-17},  // 0.0005268181666358293 degrees
    {F::NaturalLog, 0x1.0bf5ae6ed43b0p-527, -0x1.6d3e2f06281cap+8},  // log 2.382439007479842e-159
    {F::Sine, 0x1.1176c313c8257p+38, -0x1.b913141b778aap-1},  // 16823739224820.52 degrees
    {F::Cosine, -0x1.27103d5083ce0p+6, -0x1.f80cddd70210fp-5},  // -4226.47238691544 degrees
    {F::Tangent, 0x1.1f505d0c520bfp+11, -0x1.127f33e8d1bb5p+1},  // 131695 degrees
    {F::NaturalLog, 0x1.87405eed0fcfdp-844, -0x1.244bc8357f86dp+9},  // log 1.3028657057251204e-254
    {F::Sine, 0x1.8c1eb389bb10bp+8, 0x1.1a40add328d62p-2},  // 22696 degrees
    {F::Cosine, 0x1.2ccc5681d8a50p+7, 0x1.d81c2658738e3p-1},  // 8617.233529191926 degrees
    {F::Tangent, 0x1.2f7de7c1dc7c1p+57, 0x1.bf26cef43ba30p-3},  // 9.789024298892122e+18 degrees
    {F::NaturalLog, 0x1.8d2501f015f97p-233, -0x1.4220dae985894p+7},  // log 1.1238792783370698e-70
    {F::Sine, 0x1.745a580b3e53cp+10, 0x1.2b637cf83d716p-2},  // 85337 degrees
    {F::Cosine, 0x1.955b44f6a1b41p+43, -0x1.49ba498be198fp-2},  // 798012409008708.9 degrees
    {F::Tangent, 0x1.65c42d5523069p+11, 0x1.1fd3df8665cb8p-3},  // 163988 degrees
    {F::NaturalLog, 0x1.dc49ad3533df5p+88, 0x1.ecf13f6a55a8bp+5},  // log 5.7579661801019097e+26
    {F::Sine, 0x1.d9adaa4dce89bp+6, -0x1.a3b2a17b358d4p-1},  // 6784.943003455224 degrees
    {F::Cosine, 0x1.e74bf9b52dd79p+57, -0x1.d4cd5f0ca42cep-2},  // 1.5717590175031962e+19 degrees
    {F::Tangent, 0x1.9db22ba07562fp-32, 0x1.9db22ba07562fp-32},  // 2.1557783431433542e-08 degrees
    {F::NaturalLog, 0x1.072d8ff0651e4p+0, 0x1.c5116c37e5909p-6},  // log 1.0280389749433363
    {F::Sine, -0x1.64063379f4361p+1, -0x1.68e036a7b7707p-2},  // -159.3647295347564 degrees
    {F::Cosine, 0x1.8a3a7a27fd226p+11, 0x1.e41b02bfeb4f6p-1},  // 180701 degrees
    {F::Tangent, -0x1.db43f342d43ffp+4, -0x1.c2c1ad6a410b7p+2},  // -1701.9189576837616 degrees
    {F::NaturalLog, 0x1.8f90415d41ab1p+0, 0x1.c7e143802fb1ep-2},  // log 1.5607949116398852
    {F::Sine, -0x1.7903b2ecbb8d5p+6, -0x1.7e3ea130e66c9p-8},  // -5400.33418471064 degrees
    {F::Cosine, 0x1.f435d11c8ceb0p-15, 0x1.fffffff0ba76fp-1},  // 0.0034165304412980893 degrees
    {F::Tangent, 0x1.89d4d023eece5p+6, 0x1.d2018bc1abf85p+0},  // 5641.21784643028 degrees
    {F::NaturalLog, 0x1.b89006df05a54p+0, 0x1.15f3ba109b643p-1},  // log 1.7209476751792367
    {F::Sine, -0x1.0167f28a5e77cp+7, -0x1.a231cb23daa8dp-4},  // -7374.139989066813 degrees
    {F::Cosine, 0x1.02cb970a6f344p+6, -0x1.2adcdac298b37p-2},  // 3706.9692316416786 degrees
    {F::Tangent, 0x1.9b247e979ee2cp+6, -0x1.3a12dba4737f0p+0},  // 5889.1833184901625 degrees
    {F::NaturalLog, 0x1.c965554854828p+0, 0x1.29267b9ca576bp-1},  // log 1.786702470930786
    {F::Sine, 0x1.a388e88da9f98p-24, 0x1.a388e88da9f8cp-24},  // 5.5966836660963584e-06 degrees
    {F::Cosine, -0x1.17a012df6bb8bp+7, -0x1.81b335984f51fp-7},  // -8010.674423052306 degrees
    {F::Tangent, 0x1.154c43ee89cf7p+7, 0x1.c7ea074a90afep-2},  // 7944 degrees
    {F::NaturalLog, 0x1.21a67a2c471b3p-925, -0x1.4084d18e2e98cp+9},  // log 3.989220395027288e-279
    {F::Sine, -0x1.23aee70e81286p+6, 0x1.3b99c55a098b2p-1},  // -4178.054267003113 degrees
    {F::Cosine, 0x1.00fe22c0f07c4p+17, -0x1.2b5165a50603cp-1},  // 7538994.224882824 degrees
    {F::Tangent, 0x1.b0d8949faaf4ep+10, 0x1.8913a75259371p-2},  // 99201 degrees
    {F::NaturalLog, 0x1.17e590a415bb2p-1, -0x1.3532e3bb9521cp-1},  // log 0.546673316984075
    {F::Sine, 0x1.32cfb9d317bc9p+11, -0x1.9376253f46673p-1},  // 140632 degrees
    {F::Cosine, -0x1.364469094ad9bp+7, -0x1.77466a25f14f9p-2},  // -8888.50133498275 degrees
    {F::Tangent, 0x1.13809d8deb12bp+11, -0x1.49405f7cc5de0p+2},  // 126281 degrees
    {F::NaturalLog, 0x1.43dc3e65e00c3p-255, -0x1.6108e8260d435p+7},  // log 2.1850877916342067e-77
    {F::Sine, -0x1.dcc7b4592ce12p+5, -0x1.7b5a70011d64bp-4},  // -3414.685904554207 degrees
    {F::Cosine, 0x1.a3a8f962a8412p+10, 0x1.07b3120fde2e0p-1},  // 96179 degrees
    {F::Tangent, 0x1.9f28253a3bb9fp+2, 0x1.a6eaba85ffc5fp-3},  // 371.66771109572255 degrees
    {F::NaturalLog, 0x1.a118c5918ef52p+115, 0x1.40ccde3fdb4fep+6},  // log 6.767781940111492e+34
    {F::Sine, 0x1.69ffad6f53d70p+8, -0x1.4fe6f81384f07p-1},  // 20741 degrees
    {F::Cosine, 0x1.82e822183d8a4p+11, -0x1.6a09e667f353cp-1},  // 177345 degrees
    {F::Tangent, 0x1.af2c03d12b6a9p+6, 0x1.7cb964f0f5ccep+0},  // 6176.083004842221 degrees
    {F::NaturalLog, 0x1.76f462af595c3p+185, 0x1.013a4b552f08bp+7},  // log 7.182703746848206e+55
    {F::Sine, 0x1.0ea8ef975f78bp-12, 0x1.0ea8ef64f2d45p-12},  // 0.01478926686280982 degrees
    {F::Cosine, 0x1.57c056b158bdcp+10, 0x1.0f5193eacdc2cp-1},  // 78782 degrees
    {F::Tangent, -0x1.1f44452a012c6p+7, 0x1.359ff04a2b62ep+0},  // -8229.584189684081 degrees
    {F::NaturalLog, 0x1.dfd62ad50ae36p-347, -0x1.dfc9a09c5d049p+7},  // log 6.537999790501376e-105
    {F::Sine, 0x1.aecb95e4caba2p+11, -0x1.1de58c9f7fd48p-5},  // 197462 degrees
    {F::Cosine, -0x1.1c0b4080839e4p+7, -0x1.977feec159bb9p-1},  // -8137.259850769467 degrees
    {F::Tangent, 0x1.020fd930aefb0p+35, 0x1.a54739069123fp+2},  // 1984524290181.3618 degrees
    {F::NaturalLog, 0x1.764197c9273f5p-1, -0x1.40e7ba9c473d6p-2},  // log 0.7309691842125391
    {F::Sine, 0x1.44c0dfbc0cac6p+8, -0x1.d74c6982c6655p-1},  // 18607 degrees
    {F::Cosine, 0x1.df66377103fc1p+48, -0x1.bfe5e2001b920p-1},  // 3.0200896817609556e+16 degrees
    {F::Tangent, 0x1.9af878d784b07p+6, -0x1.5732d7103cb4cp+0},  // 5886.720133622035 degrees
    {F::NaturalLog, 0x1.3be33c48b3a1fp+0, 0x1.ae8220153eb51p-3},  // log 1.2339360883230552
    {F::Sine, -0x1.e1a1bc13ef9b5p+4, 0x1.ef33fcfaad630p-1},  // -1724.716753086399 degrees
    {F::Cosine, -0x1.6d4facd97719bp+6, -0x1.f37a4cca86c36p-1},  // -5232.69793946082 degrees
    {F::Tangent, -0x1.02bf1fd2def52p+7, -0x1.46b9f9eacd934p-1},  // -7412.5434798530605 degrees
    {F::NaturalLog, 0x1.7c937bff3c045p+0, 0x1.9606632feaa93p-2},  // log 1.486625432789894
    {F::Sine, 0x1.b7753d5e64e07p+54, -0x1.20ee6a448bc76p-1},  // 1.7718207190958157e+18 degrees
    {F::Cosine, 0x1.d37e5fe8bb851p+6, -0x1.9c5a6b2873612p-1},  // 6696.353287248086 degrees
    {F::Tangent, -0x1.4fef0c877f745p+4, 0x1.8a97ef2689af5p+0},  // -1202.9742545278732 degrees
    {F::NaturalLog, 0x1.98cd587c35854p-1, -0x1.ccfdc104a5804p-3},  // log 0.7984416629431146
    {F::Sine, -0x1.5e0bf0170531cp+6, 0x1.c01c34014cdfap-2},  // -5014.048664908135 degrees
    {F::Cosine, 0x1.5a84da6c24ce8p+7, -0x1.c80ba804fc9eep-1},  // 9927.03690337887 degrees
    {F::Tangent, 0x1.a3435380ed0b5p+7, -0x1.267e8b3f5da1ep+0},  // 12011 degrees
    {F::NaturalLog, 0x1.62c6909708081p+82, 0x1.c950a4de56f49p+5},  // log 6.70152243627017e+24
    {F::Sine, 0x1.8df088e171b73p+22, 0x1.589fe981bac7dp-1},  // 373559442.3063927 degrees
    {F::Cosine, 0x1.e3afc0660a20ap+0, -0x1.40c25343cb2e9p-2},  // 108.25467479999638 degrees
    {F::Tangent, -0x1.fef35d3a7036fp+5, -0x1.b11ef68775734p+0},  // -3659.41441075325 degrees
    {F::NaturalLog, 0x1.e27b5e956e956p+0, 0x1.447cf9bb1378dp-1},  // log 1.8846949686836374
    {F::Sine, -0x1.038131f773c87p+7, 0x1.9f9582fd0dab8p-1},  // -7434.261139651497 degrees
    {F::Cosine, 0x1.f26fd32eaac04p+8, -0x1.e5dfc71594369p-2},  // 28558.32591853456 degrees
    {F::Tangent, 0x1.0fd9f9d81660dp+7, 0x1.1c06ce9706e63p+0},  // 7787.970901698191 degrees
    {F::NaturalLog, 0x1.192e8ba4c59cfp+0, 0x1.804da733f6c74p-4},  // log 1.0983664777064523
    {F::Sine, 0x1.4017e81139a1ep+10, -0x1.f838b8c811c63p-1},  // 73360 degrees
    {F::Cosine, 0x1.5ae25a330cf91p+11, -0x1.000000000017ep-1},  // 159000 degrees
    {F::Tangent, -0x1.8587e42d4ee44p+6, 0x1.b4dcdc83c695cp-8},  // -5579.618072197263 degrees
    {F::NaturalLog, 0x1.12caaddaa0de5p+456, 0x1.3c255cffc0b6ep+8},  // log 1.997292597969441e+137
    {F::Sine, 0x1.ff8f743795d06p+10, -0x1.bfce277d33a70p-1},  // 117241 degrees
    {F::Cosine, 0x1.103bcc04288adp-23, 0x1.fffffffffffb8p-1},  // 7.263308054927678e-06 degrees
    {F::Tangent, 0x1.c1fece860d915p+4, -0x1.34bd67a359cc4p-3},  // 1611.4271071150815 degrees
    {F::NaturalLog, 0x1.061d64eb7df75p-1, -0x1.56ce347484adcp-1},  // log 0.5119430100885284
    {F::Sine, 0x1.32311c40371f5p+10, -0x1.c0e45dabe0d4fp-2},  // 70174 degrees
    {F::Cosine, 0x1.cc534ddefb5dbp+0, -0x1.cd9c9492aaf47p-3},  // 103.02618367922112 degrees
    {F::Tangent, 0x1.7094213096c17p+7, -0x1.cdd612dd50142p+0},  // 10559 degrees
    {F::NaturalLog, 0x1.21077e4b65623p-648, -0x1.c109bbd760e9ep+8},  // log 9.666397979570413e-196
    {F::Sine, 0x1.4e3d81a45bde6p+7, -0x1.27b411ba7cac6p-1},  // 9575.278104358116 degrees
    {F::Cosine, 0x1.285c229a6b57ap+6, 0x1.09c57f451eb0bp-2},  // 4245.042914743672 degrees
    {F::Tangent, -0x1.daf16efd5bb3dp+4, -0x1.899c6d3efc23dp+2},  // -1700.7646955274395 degrees
    {F::NaturalLog, 0x1.c3a3116ff8c0ap+0, 0x1.22a9be0e0400dp-1},  // log 1.7642069719665892
    {F::Sine, 0x1.039533ab246c1p+8, 0x1.d74c6982c668cp-1},  // 14873 degrees
    {F::Cosine, 0x1.c53fa4aad1d72p+42, 0x1.78866efa8cd19p-1},  // 446148012268842.6 degrees
    {F::Tangent, -0x1.e0e351256cd72p+6, -0x1.1e7271b9686d8p+0},  // -6888.21258787035 degrees
    {F::NaturalLog, 0x1.7da70bb7beed5p-1, -0x1.2cdd979ba23ecp-2},  // log 0.7454150831030925
    {F::Sine, 0x1.f1b265ad69641p+6, -0x1.e428143f37f77p-1},  // 7128.982445649373 degrees
    {F::Cosine, -0x1.74001883cdb76p+6, 0x1.452346b3041f8p-2},  // -5328.512852832361 degrees
    {F::Tangent, 0x1.49f8ad8360682p+6, 0x1.0db17e0a213acp+0},  // 4726.49211064496 degrees
    {F::NaturalLog, 0x1.307090171cee3p+133, 0x1.71728e351e003p+6},  // log 1.2949432654878545e+40
    {F::Sine, 0x1.1e3acb6db11fap+7, -0x1.f869b43b401d0p-1},  // 8199.875933015523 degrees
    {F::Cosine, 0x1.50909705bb90fp-27, 0x1.0000000000000p+0},  // 5.612307817746679e-07 degrees
    {F::Tangent, -0x1.da266b16e97cep+5, 0x1.cb22ba5b49c4ap-2},  // -3395.849744498778 degrees
    {F::NaturalLog, 0x1.64a164bc885c5p+461, 0x1.3fdf53d404184p+8},  // log 8.294810128043482e+138
    {F::Sine, 0x1.665705083423fp-25, 0x1.665705083423dp-25},  // 2.3901654730539022e-06 degrees
    {F::Cosine, 0x1.04e2122eb3aecp+9, 0x1.ee8dd4748bf41p-1},  // 29895 degrees
    {F::Tangent, 0x1.7202d1fe4adc6p+13, -0x1.4836af4f5c510p-2},  // 678402.2282486805 degrees
    {F::NaturalLog, 0x1.20747a249aec9p+852, 0x1.275723202733cp+9},  // log 3.383719816287665e+256
    {F::Sine, 0x1.f8aa93b878724p+10, 0x1.f697d6938b5f2p-1},  // 115661 degrees
    {F::Cosine, 0x1.5baadb137a07ep+11, -0x1.07b3120fde3d9p-1},  // 159359 degrees
    {F::Tangent, 0x1.10b6497ec33cbp+10, 0x1.bd1326bb88b34p-1},  // 62501 degrees
    {F::NaturalLog, 0x1.7667c9e38b582p+0, 0x1.854921bbef497p-2},  // log 1.4625211887863263
    {F::Sine, 0x1.76bf3e6e9d377p+11, 0x1.9019aa7e45326p-1},  // 171771.3931442227 degrees
    {F::Cosine, 0x1.4e4630fcc56eep+10, 0x1.5e3a8748a08d7p-2},  // 76610 degrees
    {F::Tangent, -0x1.f33cbbbf4c6abp+5, 0x1.d228e56034c37p-2},  // -3575.523352007739 degrees
    {F::NaturalLog, 0x1.fe310b61223e1p+438, 0x1.3049bf36c3205p+8},  // log 1.4145927317463708e+132
    {F::Sine, 0x1.97b2a7d00c7bdp+9, -0x1.fa0fc5de8a602p-1},  // 46718.734892294204 degrees
    {F::Cosine, 0x1.88b4d763095dbp-18, 0x1.ffffffffda596p-1},  // 0.00033528238488918054 degrees
    {F::Tangent, 0x1.804ef40b54176p+10, 0x1.8a34971bd66b9p+0},  // 88077 degrees
    {F::NaturalLog, 0x1.7063f1f029c08p-754, -0x1.05226edd493b7p+9},  // log 1.5186287608908163e-227
    {F::Sine, 0x1.d74229493b9b9p+51, 0x1.ffdb1db82b0d9p-1},  // 2.3750436158550512e+17 degrees
    {F::Cosine, 0x1.a15b3147bb9aep+10, -0x1.4d61bd000d21dp-2},  // 95651 degrees
    {F::Tangent, -0x1.4b8410cf7b4e9p+7, 0x1.d99cc72b8f556p-1},  // -9497.23042596931 degrees
    {F::NaturalLog, 0x1.174bf21f24b00p+0, 0x1.64bfe8ca84fdbp-4},  // log 1.0910025907548402
    {F::Sine, 0x1.a01477847424ap+11, -0x1.fc2f025a23dd9p-1},  // 190717 degrees
    {F::Cosine, 0x1.49064fc079246p+51, 0x1.ced3ee443b5cfp-1},  // 1.6582151840642787e+17 degrees
    {F::Tangent, 0x1.9ac17be19c973p+14, -0x1.082e25578efacp-1},  // 1506212.7073037322 degrees
    {F::NaturalLog, 0x1.b8a48742df8eap+0, 0x1.160b8cedd7a6ap-1},  // log 1.7212605036034412
    {F::Sine, -0x1.52eb73ee38c70p+6, -0x1.7ca73cb2b4d6fp-4},  // -4854.667641114061 degrees
    {F::Cosine, 0x1.bd1bc6047cd95p+35, 0x1.873507c62ef56p-1},  // 3422932962799.825 degrees
    {F::Tangent, 0x1.e63d47e9947bap+5, 0x1.ea5f010a23c79p+0},  // 3482.43302797214 degrees
    {F::NaturalLog, 0x1.6c04c054e60abp+0, 0x1.6879df97ffbadp-2},  // log 1.4219474990150427
    {F::Sine, 0x1.173dafa4aad1bp-14, 0x1.173dafa134d5ap-14},  // 0.0038145371801146873 degrees
    {F::Cosine, 0x1.263a44574d115p+10, -0x1.7f98deee58ed3p-2},  // 67432 degrees
    {F::Tangent, 0x1.0ee7012f679bap-8, 0x1.0ee7664e4f2cbp-8},  // 0.23684024037526008 degrees
    {F::NaturalLog, 0x1.f74f2202b5420p+0, 0x1.5a2038853043ep-1},  // log 1.9660512215243742
    {F::Sine, 0x1.9c269d148e673p+26, -0x1.73d5f17f898f8p-2},  // 6190400361.291981 degrees
    {F::Cosine, 0x1.206325ea51c22p+11, 0x1.901bd22990da8p-2},  // 132187 degrees
    {F::Tangent, 0x1.a13a9d8deae15p-28, 0x1.a13a9d8deae15p-28},  // 3.478702110608648e-07 degrees
    {F::NaturalLog, 0x1.2f71afd97d87bp+0, 0x1.5c3368b63a780p-3},  // log 1.1853284746153168
    {F::Sine, 0x1.5f5d85b8e00fep+11, 0x1.704d4e6a54b77p-1},  // 161054 degrees
    {F::Cosine, 0x1.a5c6b96fc0a97p+8, 0x1.63aa430e0723ap-1},  // 24166 degrees
    {F::Tangent, 0x1.a7aedba8f219cp+10, 0x1.9414813ba4563p+2},  // 97101 degrees
    {F::NaturalLog, 0x1.28c3af88894f0p-137, -0x1.7b40ec9ea7b34p+6},  // log 6.653687904470583e-42
    {F::Sine, 0x1.0cb1d2ca03ff2p+34, -0x1.7f113006410c5p-1},  // 1033145514948.4327 degrees
    {F::Cosine, -0x1.162ea2ed5daebp+7, 0x1.4da7e984b5285p-1},  // -7969.332240723965 degrees
    {F::Tangent, 0x1.0f281b848f115p+6, -0x1.000ed537b26a9p+2},  // 3884.0331928572596 degrees
    {F::NaturalLog, 0x1.d96f5162f25b8p+224, 0x1.37c275d67c30dp+7},  // log 4.9858507493773355e+67
    {F::Sine, 0x1.8c9b87953ca98p-8, 0x1.8c9ae8edd2c69p-8},  // 0.34673977701583647 degrees
    {F::Cosine, 0x1.6678fdc2def76p+49, -0x1.9bb8c2e2dbfa8p-2},  // 4.516566897342301e+16 degrees
    {F::Tangent, 0x1.549d353b3a5d5p+11, 0x1.1f7e220cc4bd2p+1},  // 156126 degrees
    {F::NaturalLog, 0x1.c26a7fb97fbecp+0, 0x1.2146ead41dcd4p-1},  // log 1.759437544620364
    {F::Sine, 0x1.7c163ed42ca3dp+11, -0x1.6ef801fcee229p-2},  // 174219 degrees
    {F::Cosine, 0x1.9e40ff74ee63cp+10, -0x1.63a1a7e0b6789p-3},  // 94940 degrees
    {F::Tangent, 0x1.6ac8f30295a7fp-25, 0x1.6ac8f30295a83p-25},  // 2.4198143471161568e-06 degrees
    {F::NaturalLog, 0x1.2d5c907ba4172p-399, -0x1.1467103f9f6fcp+8},  // log 9.117581380792973e-121
    {F::Sine, -0x1.04a0ee72a2f75p+5, -0x1.d5f1abfeb7fc9p-1},  // -1866.6151252468426 degrees
    {F::Cosine, 0x1.4f677f4429083p+11, 0x1.e6f0e13445659p-1},  // 153738 degrees
    {F::Tangent, -0x1.1966916959b1bp+6, -0x1.6ee53ea2d3420p+1},  // -4030.7674896045855 degrees
    {F::NaturalLog, 0x1.4784e4f789e59p+206, 0x1.1e11c2a63f99dp+7},  // log 1.3157573303874679e+62
}};

inline constexpr std::array<Case, 30> kExactPath{{
    {F::Tangent, 0x1.d12ed0af1a27fp-27, 0x1.d12ed0af1a280p-27},  // tangent of 0x1.d12ed0af1a27fp-27
    {F::Sine, 0x1.7137449123ef6p-26, 0x1.7137449123ef6p-26},  // sine of 0x1.7137449123ef6p-26
    {F::Tangent, 0x1.250bfe1b082f5p-26, 0x1.250bfe1b082f6p-26},  // tangent of 0x1.250bfe1b082f5p-26
    {F::Tangent, 0x1.a6a58d55e307bp-26, 0x1.a6a58d55e307cp-26},  // tangent of 0x1.a6a58d55e307bp-26
    {F::Tangent, 0x1.f51a62037e954p-26, 0x1.f51a62037e956p-26},  // tangent of 0x1.f51a62037e954p-26
    {F::Sine, 0x1.4f747439b348bp-25, 0x1.4f747439b3489p-25},  // sine of 0x1.4f747439b348bp-25
    {F::Tangent, 0x1.0a402fcc79297p-25, 0x1.0a402fcc79298p-25},  // tangent of 0x1.0a402fcc79297p-25
    {F::Sine, 0x1.8db9cb7511e9ep-25, 0x1.8db9cb7511e9bp-25},  // sine of 0x1.8db9cb7511e9ep-25
    {F::Tangent, 0x1.3bacd6561ff5dp-25, 0x1.3bacd6561ff60p-25},  // tangent of 0x1.3bacd6561ff5dp-25
    {F::Cosine, 0x1.6a09e667f3bcdp-27, 0x1.fffffffffffffp-1},  // cosine of 0x1.6a09e667f3bcdp-27
    {F::Cosine, 0x1.3988e1409212fp-26, 0x1.ffffffffffffep-1},  // cosine of 0x1.3988e1409212fp-26
    {F::Cosine, 0x1.94c583ada5b53p-26, 0x1.ffffffffffffdp-1},  // cosine of 0x1.94c583ada5b53p-26
    {F::Cosine, 0x1.deeea11683f49p-26, 0x1.ffffffffffffdp-1},  // cosine of 0x1.deeea11683f49p-26
    {F::Cosine, 0x1.0f876ccdf6cdap-25, 0x1.ffffffffffffbp-1},  // cosine of 0x1.0f876ccdf6cdap-25
    {F::Cosine, 0x1.2c2fc595456a7p-25, 0x1.ffffffffffffbp-1},  // cosine of 0x1.2c2fc595456a7p-25
    {F::NaturalLog, 0x1.0000000000006p+0, 0x1.7fffffffffffcp-50},  // log of 0x1.0000000000006p+0
    {F::NaturalLog, 0x1.0000000000014p+0, 0x1.3fffffffffff4p-48},  // log of 0x1.0000000000014p+0
    {F::NaturalLog, 0x1.000000000001cp+0, 0x1.bffffffffffe8p-48},  // log of 0x1.000000000001cp+0
    {F::NaturalLog, 0x1.0000000000048p+0, 0x1.1ffffffffffd8p-46},  // log of 0x1.0000000000048p+0
    {F::NaturalLog, 0x1.0000000000058p+0, 0x1.5ffffffffffc4p-46},  // log of 0x1.0000000000058p+0
    {F::NaturalLog, 0x1.0000000000068p+0, 0x1.9ffffffffffacp-46},  // log of 0x1.0000000000068p+0
    {F::NaturalLog, 0x1.0000000000078p+0, 0x1.dffffffffff90p-46},  // log of 0x1.0000000000078p+0
    {F::NaturalLog, 0x1.ffffffffffffep-1, -0x1.0000000000001p-52},  // log of 0x1.ffffffffffffep-1
    {F::NaturalLog, 0x1.ffffffffffff4p-1, -0x1.8000000000005p-50},  // log of 0x1.ffffffffffff4p-1
    {F::NaturalLog, 0x1.fffffffffffd8p-1, -0x1.400000000000dp-48},  // log of 0x1.fffffffffffd8p-1
    {F::NaturalLog, 0x1.fffffffffffc8p-1, -0x1.c000000000019p-48},  // log of 0x1.fffffffffffc8p-1
    {F::NaturalLog, 0x1.fffffffffff70p-1, -0x1.2000000000029p-46},  // log of 0x1.fffffffffff70p-1
    {F::NaturalLog, 0x1.fffffffffff50p-1, -0x1.600000000003dp-46},  // log of 0x1.fffffffffff50p-1
    {F::NaturalLog, 0x1.fffffffffff30p-1, -0x1.a000000000055p-46},  // log of 0x1.fffffffffff30p-1
    {F::NaturalLog, 0x1.fffffffffff10p-1, -0x1.e000000000071p-46},  // log of 0x1.fffffffffff10p-1
}};

}  // namespace math_cases
